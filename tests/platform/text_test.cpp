/*
 * Checks the text helpers on literal inputs: conversion between UTF-8 and characters, shortening
 * for display, and the wrapping and height of paragraphs. The wrapping checks measure with
 * even_fonts, so that a width can be given as a count of characters.
 */
#include "platform/text.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

TEST(utf8, keeps_characters_of_every_length_and_replaces_each_malformed_byte) {
    EXPECT_EQ(decode_utf8("aé山😀"), U"aé山😀");
    EXPECT_EQ(encode_utf8(U"aé山😀"), "aé山😀");

    const std::pair<std::string_view, std::u32string_view> malformed[] = {
        {"\x80z", U"\uFFFDz"},                              // No lead.
        {"\xC3z", U"\uFFFDz"},                              // No continuation.
        {"z\xE5\xB1", U"z\uFFFD\uFFFD"},                    // Cut short.
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // Longer than needed.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}}; // Beyond the last character.
    for (const auto& [bytes, characters] : malformed) EXPECT_TRUE(decode_utf8(bytes) == characters) << bytes;
}

TEST(printable, blanks_control_characters_and_cuts_between_characters) {
    EXPECT_EQ(printable("a\nb\x7F\xFF", 10), "a b \uFFFD");
    // The limit counts characters, not bytes: four é take eight bytes and still fit in 4. The
    // ellipsis comes on top of the limit.
    EXPECT_EQ(printable("éééé", 4), "éééé");
    EXPECT_EQ(printable("ééééé", 4), "éééé…");
}

TEST(wrap_text, breaks_between_words_but_never_before_a_french_mark) {
    const even_fonts fonts;
    const text_style ten_wide{.separation = 28, .width = fonts.line_width(font::font_default, "0123456789")};
    // "oh le beau" is ten characters and would fit, but "!" would then open the next line, so
    // "beau" goes down with it. A space at the end does not count towards the width, so "ten a
    // side " stays on one line.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"just a fit", {"just a fit"}},
        {"one two three four five", {"one two", "three four", "five"}},
        {"a incomprehensible b", {"a", "incomprehensible", "b"}},
        {"oh le beau !", {"oh le", "beau !"}},
        {"ten a side ", {"ten a side "}}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(wrap_text(fonts, text, ten_wide), lines);

    EXPECT_EQ(text_height(fonts, "one two three four five", ten_wide), text_height(fonts, "one", ten_wide) + 2 * 28);
    EXPECT_EQ(wrap_text(fonts, "one two three", {.width = 10, .wrap = false}).size(), 1);
}

} // namespace
} // namespace briskamot

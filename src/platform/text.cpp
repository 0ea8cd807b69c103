/*
 * Decodes, encodes and measures UTF-8 text. All decoding goes through take_character, which
 * consumes at least one byte per call, so the loops over a text end even on malformed input.
 * Wrapping works on bytes and cuts only at blanks, so it never splits a character; its lines are
 * views into the caller's text, which must outlive them.
 */
#include "platform/text.h"

#include <bit>

namespace briskamot {
namespace {

constexpr char32_t replacement = U'\uFFFD';

/// Takes one character, or one malformed byte, off the front of a text that is not empty.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: 0 for ASCII, 2 for 0xC3 (11000011),
    // 1 for a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead is removed until the whole sequence has proved valid. After a bad one,
    // decoding resumes at the very next byte: 0xC3 0x41 gives U+FFFD and then 'A'.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return replacement;

    // Keeps the payload bits of the lead. For 0xC3 0xA9 that is 3, and (3 << 6) | 0x29 makes 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        character = (character << 6) | (byte & 0x3F);
    }
    // Indexed by length, to refuse characters written with more bytes than they need, such as 0xC0
    // 0x80 for 0.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest[length] || character > 0x10FFFF || surrogate) return replacement;
    text.remove_prefix(length - 1);
    return character;
}

/// French sets a blank before some marks, and a line never begins with one of them.
bool may_break_at(std::string_view text, std::size_t at) {
    return at == text.size() || (text[at] == ' ' && text.find_first_of("!?:;", at + 1) != at + 1);
}

// `after` must be less than the size of the text, or the search would run past its end.
std::size_t next_break(std::string_view text, std::size_t after) {
    std::size_t at = after + 1;
    while (!may_break_at(text, at)) ++at;
    return at;
}

} // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // For U+20AC this is 2, so the bytes are 0xE2 0x82 0xAC. The value itself is not checked.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t lead_marks[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(lead_marks[trailing] | (character >> (6 * trailing)));
        for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
            bytes += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
    }
    return bytes;
}

std::string printable(std::string_view text, std::size_t most) {
    std::u32string shown;
    while (!text.empty() && shown.size() < most) {
        const char32_t character = take_character(text);
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        shown += control ? U' ' : character;
    }
    // The ellipsis comes on top of `most`: "abcd" cut at 3 becomes "abc…", while "abc" stays as it
    // is.
    if (!text.empty()) shown += U'\u2026';
    return encode_utf8(shown);
}

font_measures measures_of(font face) {
    switch (face) {
    case font::font_default: break;
    case font::font_default_big: return {42, 56, 2};
    case font::font_letter: return {52, 76, 14};
    case font::font_letter_score: return {20, 29, 11};
    case font::font_score_word: return {28, 41, 2};
    case font::font_counter: return {34, 50, 4};
    case font::font_player: return {32, 47, 0};
    case font::font_player_current: return {42, 61, 7};
    }
    return {24, 36, 0};
}

std::vector<std::string_view> wrap_text(const font_metrics& fonts, std::string_view text, const text_style& style) {
    const auto fits = [&](std::size_t length) {
        return fonts.line_width(style.face, text.substr(0, length)) <= style.width;
    };
    std::vector<std::string_view> lines;
    while (style.wrap && !text.empty() && !fits(text.size())) {
        // The first word is taken even if it is too wide, so each round makes progress.
        std::size_t end = next_break(text, 0);
        while (end < text.size() && fits(next_break(text, end))) end = next_break(text, end);
        // Nothing but at most a closing blank would follow, so the rest goes out as the last line.
        if (end + 1 >= text.size()) break;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

// The first line counts its full box, each further one the separation: three lines of the default
// font at a separation of 40 take 2 * 40 + 36 = 116.
int text_height(const font_metrics& fonts, std::string_view text, const text_style& style) {
    const auto further_lines = static_cast<int>(wrap_text(fonts, text, style).size()) - 1;
    return further_lines * style.separation + measures_of(style.face).line_box;
}

} // namespace briskamot

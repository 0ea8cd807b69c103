/*
 * Checks the interface and help texts of the three packs, and the codes that stand for the
 * languages. Texts are compared by their index, so a line added to or blanked in one language must
 * be matched in the others. This is also where the `every_pack` suite gets its parameters, which
 * its tests in the neighbouring files rely on as well.
 */
#include "packs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace briskamot {

// One instantiation serves every `TEST_P` of this suite in the program; a second one would run
// them all twice. The generator names each case after its language code, as in
// `in/every_pack.…/fr`.
INSTANTIATE_TEST_SUITE_P(in, every_pack, testing::Values(fr, en, es),
                         [](const auto& test) { return std::string{code_text(test.param)}; });

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST_P(every_pack, has_the_same_ui_texts_as_the_others) {
    const auto english = pack_of(en);
    EXPECT_EQ(pack.language, GetParam());
    // The count fixes how many indices are blank, and the loop below that they are the same ones
    // as in English.
    EXPECT_EQ(std::ranges::count(pack.g_list_loc, ""), 74);
    for (std::size_t index = 0; index < pack.g_list_loc.size(); ++index)
        EXPECT_EQ(pack.g_list_loc[index].empty(), english.g_list_loc[index].empty()) << index;
}

TEST_P(every_pack, has_every_help_line_with_dashes_on_the_list_items_alone) {
    const std::set never_shown{44, 45, 46, 69};
    const std::set list_items{8, 9, 10, 11, 16, 17, 18, 19, 21, 22, 23, 27, 28, 29, 55, 56};
    // The two checks differ in strength: the lines in `never_shown` may be empty but need not be,
    // whereas a dash must be there on list items and must be absent from all other lines.
    for (int index = 0; const auto& line : pack.g_list_loc_tuto) {
        EXPECT_TRUE(!line.empty() || never_shown.contains(index)) << index;
        EXPECT_EQ(line.starts_with("- "), list_items.contains(index)) << index;
        ++index;
    }
}

TEST_P(every_pack, composes_texts_from_the_values_given_and_its_own_name_for_the_beginner_mode) {
    using enum ui_text;
    // The limits differ from the 50 and 15 of `pack_of`, so a number written into a text by hand
    // would show. The braces in the title show that an inserted value comes out as it is and is
    // not taken for a placeholder.
    const auto other = load_pack(GetParam(), {.title = "{ABC}", .shots_max = 7, .minutes_max = 120});
    for (const auto index : {shot_limit, shot_limit_description}) EXPECT_THAT(other.text(index), HasSubstr(" 7 "));
    for (const auto index : {time_limit, time_limit_description}) EXPECT_THAT(other.text(index), EndsWith(" 120min"));
    for (const auto index : {try_without_beginner_mode, finished_without_beginner_mode, several_languages_as_beginner})
        EXPECT_THAT(other.text(index), EndsWith(" " + other.text(beginner_mode) + "."));
    EXPECT_THAT(other.text(go_play_on_tv), EndsWith(" {ABC}!"));
    EXPECT_THAT(other.g_list_loc_tuto[2], EndsWith(" {ABC}!"));
}

TEST(texts, keep_their_blanks_accents_and_marks) {
    // The blank at the end matters, because the menu puts the player's name straight after it, as
    // in "Welcome Ana!".
    EXPECT_EQ(pack_of(en).text(ui_text::welcome), "Welcome ");
    EXPECT_EQ(pack_of(en).text(ui_text::wins), " wins!");
    EXPECT_EQ(pack_of(fr).text(ui_text::name_unknown), "Ce nom n'existe pas dans notre server");
    EXPECT_EQ(pack_of(fr).text(help_text::beginner_is_off), "n'est pas activé.");
    EXPECT_EQ(pack_of(es).text(ui_text::first_achievement_description), "¡Ud. ha desbloqueo Nivel 2! ");
    EXPECT_EQ(pack_of(es).text(help_text::how_to_play_title), "¡Cómo se juega?");
}

TEST(language_code, is_read_back_from_its_text_and_from_no_other) {
    for (const auto language : {fr, en, es}) EXPECT_EQ(parse_language_code(code_text(language)), language);
    // "noone" is written when there is no language, and it reads back as no language too.
    EXPECT_EQ(code_text(std::nullopt), "noone");
    for (const auto text : {"noone", "", "de", "FR"}) EXPECT_EQ(parse_language_code(text), std::nullopt) << text;
}

} // namespace
} // namespace briskamot

/*
 * Checks which words a move finds on the board, in what order, with what points, and which letters
 * they take away. A search covers the row and the column of the held letter, then those of the
 * target. The expected words are compared as one string made by listed, so their order counts too.
 */
#include "board/rules/word_search.h"

#include "support/board_pictures.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

const language_tables language = toy_language("CAT CATS TAB SEA BAD DAB CABLE CABLES");

/// "CAT@0=24 ": each word with its start and its points.
std::string listed(const shot_result_table& words) {
    std::string list;
    for (const auto& word : words)
        list += word.text + '@' + std::to_string(word.start) + '=' + std::to_string(word.points) + ' ';
    return list;
}

TEST(word_search, reads_a_line) {
    // From one start only the longest word counts: CATS, not CAT. Words may share letters, as CATS
    // and SEA do, but are not read backwards or across a box. A black letter is worth nothing:
    // without its A, CAT falls from 24 to 23.
    const std::pair<std::string, std::string> cases[] = {
        {"XXXCAT", "CAT@3=24 "},          {"TACXXX", ""},
        {"CABLES", "CABLES@0=42 "},       {"CATSEA", "CATS@0=43 SEA@3=25 "},
        {"CATABX", "CAT@0=24 TAB@2=23 "}, {"BADABX", "BAD@0=7 DAB@2=7 "},
        {"CATBAD", "CAT@0=24 BAD@3=7 "},  {"CAT/SX", "CAT@0=24 "},
        {"CA/TAB", "TAB@3=23 "},          {"xCaTxX", "CAT@1=23 "},
        {"catXXX", "CAT@0=0 "},
    };
    for (const auto& [row, words] : cases) {
        const auto board = board_of(row + " XXXXXX XXXXXX XXXXXX XXXXXX XXXXXX");
        EXPECT_EQ(listed(search_words(board, {5, 0}, {5, 1}, language)), words) << row;
    }
}

TEST(word_search, takes_the_held_letters_lines_first_and_no_line_twice) {
    const auto board = board_of("CATXXX AXXXXX TXXXXX SXXBAD XXXXXA XXXXXB");
    const auto found = [&](cell held, cell target) { return listed(search_words(board, held, target, language)); };
    EXPECT_EQ(found({0, 0}, {5, 3}), "CAT@0=24 CATS@0=43 BAD@3=7 DAB@3=7 ");
    EXPECT_EQ(found({5, 3}, {0, 0}), "BAD@3=7 DAB@3=7 CAT@0=24 CATS@0=43 ");
    // Both cells lie in row 0, which is read once; column 5 of the held letter then comes before
    // column 0.
    EXPECT_EQ(found({5, 0}, {0, 0}), "CAT@0=24 DAB@3=7 CATS@0=43 ");
    EXPECT_EQ(found({0, 3}, {0, 0}), "BAD@3=7 CATS@0=43 CAT@0=24 ");
    EXPECT_EQ(found({1, 1}, {2, 2}), "");
}

TEST(word_search, destroys_a_shared_letter_once) {
    auto board = board_of("CAtABX AXXXXX TXXXXX /XXXXX XXXXXX XXXXXX");
    // CAT, TAB and CAT downwards have nine letters, but C and the black T are each in two words,
    // which leaves seven cells.
    EXPECT_EQ(destroy_found_letters(board, search_words(board, {0, 0}, {5, 5}, language)).size(), 7);
    EXPECT_EQ(picture_of(board), ".....X .XXXXX .XXXXX /XXXXX XXXXXX XXXXXX");
}

} // namespace
} // namespace briskamot

/*
 * Pins how `word_lists` reads a text of words split by white space, drops what cannot be played,
 * and files the rest by initial and length. Lookup must match whole words only, and equality must
 * depend on the words kept, not on how they were written.
 */
#include "lang/word_lists.h"

#include <gtest/gtest.h>

namespace briskamot {
namespace {

TEST(word_lists, accepts_exactly_the_words_given) {
    const word_lists words{"  ZIGZAG CUT\tCAT\r\nAAAA CART CAB"};
    for (const auto word : {"ZIGZAG", "CUT", "CAT", "AAAA", "CART", "CAB"}) EXPECT_TRUE(words.contains(word)) << word;
    // Beginnings, extensions and inner parts of listed words are refused, as are small letters and
    // blanks.
    for (const auto text : {"", "CA", "CAR", "CATS", "ACAT", "AAA", "AAAAA", "ZIGZAGS", "cat", "CAt", "C T", "ÉTÉ"})
        EXPECT_FALSE(words.contains(text)) << text;
}

TEST(word_lists, ignores_order_repeats_and_what_no_board_could_spell) {
    // SO is too short and SEASIDE too long. `@` and `[` are the neighbours of A and Z in ASCII, so
    // they catch a range check that is off by one.
    EXPECT_EQ(word_lists{"SUN SEA SUN SO SEASIDE sky SE@ SE[ SÍS"}, word_lists{"SEA SUN"});
    EXPECT_NE(word_lists{"SEA"}, word_lists{"SEA SUN"});
}

TEST(word_lists, keeps_one_list_for_each_initial_and_length) {
    const word_lists words{"ACE ACT ACTS ZIGZAG"};
    EXPECT_EQ(words.get_word_list(0, 3).size(), 2);
    EXPECT_EQ(words.get_word_list(0, 4).size(), 1);
    EXPECT_EQ(words.get_word_list(25, 6).size(), 1);
    // Initials or lengths outside the table give an empty list instead of a failure.
    for (const auto& [initial, length] : {std::pair{1, 3}, {-1, 4}, {26, 3}, {0, 2}, {25, 7}})
        EXPECT_TRUE(words.get_word_list(initial, length).empty()) << initial << ' ' << length;
}

} // namespace
} // namespace briskamot

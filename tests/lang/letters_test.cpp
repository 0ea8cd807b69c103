/*
 * Checks the letter data of each language pack: points, drawing weights and the long fixed
 * sequence from which boards are dealt. The tests on `every_pack` run once per language, while the
 * plain tests pin values that belong to particular languages. Most board checks go through
 * `vowels_dealt`, which looks at a window of 36 letters anywhere in the sequence.
 */
#include "packs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace briskamot {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

/// Among the 36 letters that fill a board from `start` on; the sequence goes round.
auto vowels_dealt(const std::string& deal, std::size_t start) {
    // Doubling the sequence lets a window run past its end: a start on the last letter takes that
    // letter and then the first 35.
    const auto board = (deal + deal).substr(start, 36);
    // Y counts as a vowel. For a consonant `find` gives `npos`, which is far above 6, so it is not
    // counted.
    return std::ranges::count_if(board, [](char letter) { return std::string_view{"AEIOUY"}.find(letter) < 6; });
}

TEST_P(every_pack, shares_103_points_among_the_letters_and_can_draw_each) {
    EXPECT_THAT(pack.g_list_letters_score, Each(AllOf(Ge(1), Le(10))));
    EXPECT_EQ(std::reduce(pack.g_list_letters_score.begin(), pack.g_list_letters_score.end()), 103);

    // The weights are running totals, and this looks for a neighbour that fails to rise. None may
    // exist, as a letter whose total equals the one before it could never be drawn; the last total
    // closes the range at 100.
    const auto& weights = pack.g_list_letters_weight;
    EXPECT_EQ(std::ranges::adjacent_find(weights, std::greater_equal{}), weights.end());
    EXPECT_EQ(weights.back(), 100);
}

TEST_P(every_pack, deals_each_letter_its_number_of_times) {
    // Counts from A to Z. Each row adds up to 1300, so a change to one count needs an opposite
    // change elsewhere if the sequence is to keep its length.
    const std::map<language_code, letter_table> expected{
        {fr, {176, 31, 49, 26, 173, 16, 25, 20, 90, 17, 15, 59, 47, 56, 67, 42, 11, 94, 89, 76, 59, 14, 12, 12, 16, 8}},
        {en, {135, 39, 36, 60, 136, 10, 38, 27, 82, 8, 7, 72, 43, 56, 74, 42, 13, 85, 123, 58, 52, 27, 15, 13, 31, 18}},
        {es,
         {166, 32, 63, 44, 176, 6, 26, 15, 65, 15, 16, 64, 36, 82, 96, 41, 15, 102, 57, 71, 44, 12, 16, 17, 10, 13}},
    };
    letter_table counts{};
    for (const char letter : pack.g_list_letters) ++counts.at(get_letter_indice(letter));
    EXPECT_EQ(counts, expected.at(GetParam()));
}

// Every start is tried, including those that wrap. At most 24 vowels among 36 letters leaves at
// least 12 consonants.
TEST_P(every_pack, deals_enough_vowels_and_consonants_to_every_board) {
    for (std::size_t start = 0; start < pack.g_list_letters.size(); ++start)
        EXPECT_THAT(vowels_dealt(pack.g_list_letters, start), AllOf(Ge(8), Le(24))) << start;
}

TEST(deal_sequence, has_no_letter_four_times_running_in_english_or_spanish) {
    // The blank keeps the end of one sequence and the start of the other from joining into a run
    // that neither has.
    const auto deals = pack_of(en).g_list_letters + ' ' + pack_of(es).g_list_letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(deals.find(std::string(4, letter)), deals.npos) << letter;
}

TEST(deal_sequence, opens_as_it_should) {
    EXPECT_THAT(pack_of(fr).g_list_letters, AllOf(testing::StartsWith("CARIOBYIIYAR"), testing::EndsWith("IATAR")));
    EXPECT_THAT(pack_of(en).g_list_letters, testing::StartsWith("YSAIPBVEDLBEAWGIZEOR"));
    for (const auto start : {0, 5, 10, 15})
        EXPECT_THAT(vowels_dealt(pack_of(es).g_list_letters, start), AllOf(Ge(11), Le(15))) << start;
}

TEST(letter_tables, differ_with_the_language) {
    const auto points_and_weight_of_b = [](const language_tables& pack) {
        return std::pair{pack.g_list_letters_score[1], pack.g_list_letters_weight[1]};
    };
    EXPECT_EQ(points_and_weight_of_b(pack_of(fr)), std::pair(4, 14));
    EXPECT_EQ(points_and_weight_of_b(pack_of(en)), std::pair(5, 11));
    EXPECT_EQ(points_and_weight_of_b(pack_of(es)), std::pair(4, 16));
}

} // namespace
} // namespace briskamot

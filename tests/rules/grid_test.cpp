/*
 * Checks the layout of boxes for the levels, the fall of letters into holes and the counting of
 * vowels and black letters. Each test goes through board pictures, in which the six rows are
 * separated by spaces.
 */
#include "board/rules/layouts.h"

#include "support/board_pictures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace briskamot {
namespace {

TEST(layouts, leave_each_level_its_letter_cells_and_look_the_same_upside_down) {
    const std::array letter_cells{36, 36, 32, 32, 32, 32, 28, 24, 28, 22, 28, 36}; // From level 0 to level 11.
    for (int level = 0; level < std::ssize(letter_cells); ++level) {
        const std::string picture = picture_of(lay_level_blocks(level));
        EXPECT_EQ(std::ranges::count(picture, '.'), letter_cells[level]) << level;
        // Reading the whole picture backwards turns the board by half a turn.
        EXPECT_EQ(picture, std::string(picture.rbegin(), picture.rend())) << level;
    }
    EXPECT_EQ(picture_of(lay_level_blocks(10)), "/./... .../.. .../.. ../... ../... ..././");
}

TEST(falling, keeps_the_order_of_a_column_and_never_passes_a_box) {
    board_grid board = board_of("ABC/EF .b./.. ...G/H ./.... D..... ../..I");
    // The rows go from the bottom up, so that a letter falls only once those below it have
    // settled. From the top down, A would stop at row 3 above D, and D would then leave a gap
    // under it.
    for (int row = first_falling_row; row >= 0; --row) fall_row(board, row);
    EXPECT_EQ(picture_of(board), ".../.. .B./E. .b../. ./...F A.C..H D./G.I");
}

TEST(falling, tells_each_move_of_the_row_and_no_other) {
    board_grid board = board_of("ABC/.. .D.... ...... ...... /..... ......");
    // A stops above the box in row 4, B rests on D and C drops to the floor. D could fall too, but
    // it is not in row 0.
    EXPECT_THAT(fall_row(board, 0), testing::ElementsAre(letter_fall{{0, 0}, {0, 3}}, letter_fall{{2, 0}, {2, 5}}));
}

TEST(grid, counts_a_black_vowel_as_black_and_not_as_a_vowel) {
    const board_grid board = board_of("AEIOUY aeb... BCD//. ...... ...... ......");
    EXPECT_EQ(count_vowels(board), 6);
    EXPECT_EQ(count_black_letters(board), 3);
}

} // namespace
} // namespace briskamot

/*
 * Checks how a board gets its letters and how the bonuses change it. Boards are written as
 * pictures, row by row: "/" is a box, "." a hole and a small letter a black one. Most tests build
 * a game_state, let a dealer or a bonus work on it, then compare the new picture and the cursor
 * v_nb_letter, which tells how far the sequence of letters has been used. With the toy language
 * the sequence is the alphabet over and over, and a letter drawn by chance shows as Q.
 */
#include "board/rules/bonuses.h"

#include "support/board_pictures.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

game_state game_at(std::string_view picture, int cursor, int shots) {
    return {.v_shots_current = shots, .v_nb_letter = cursor, .board = board_of(picture)};
}

TEST(deal, goes_down_each_column_and_around_the_boxes) {
    game_state game = new_game(2, 0, {});
    random_generator dice;
    const auto filled = dealer{{}, dice}.fill_board(game, toy_language());
    // The alphabet reads downwards: A to D fill the first column between its boxes, E to J the
    // second. After Z it starts again, so the last of the 32 letters is F.
    EXPECT_EQ(picture_of(game.board), "/EKQW/ AFLRXC BGMSYD CHNTZE DIOUAF /JPVB/");
    EXPECT_EQ(game.v_nb_letter, 32);
    ASSERT_EQ(filled.size(), 32);
    EXPECT_EQ(filled.front(), (cell{0, 1}));
    EXPECT_EQ(filled.back(), (cell{5, 4}));
}

TEST(deal, starts_where_the_modes_say) {
    EXPECT_EQ(new_game(1, 0, {.mod_timebased = true}).v_nb_letter, 5);
    EXPECT_EQ(new_game(1, 0, {.mod_beginner = false}).v_nb_letter, 10);
    // The shifts add up: 5 for the time limit and 10 without the beginner mode give 15.
    EXPECT_EQ(new_game(1, 2, {.mod_timebased = true, .mod_beginner = false}).v_nb_letter, 15);
}

TEST(deal, refills) {
    const std::string varied = " AEBBBB BBBBBB BBBBBB BBBBBB BBBBBB";
    const std::string one_vowel = " AeBBBB BBBBBB BBBBBB BBBBBB BBBBBB";
    const std::string vowels = " AAAAAA AAAAAA AAAAAA AAAAAA AAAAAA";
    const struct {
        const char* name;
        std::string before;
        int cursor, shots;
        std::string top_row;
        int next_cursor;
    } cases[] = {
        {"no black letter after the first shot", "...BBB" + varied, 38, 1, "MNOBBB", 41},
        {"every twentieth is black from the second on", "...BBB" + varied, 38, 2, "MnOBBB", 41},
        {"the sequence wraps", "...BBB" + varied, 1298, 2, "YzABBB", 1},
        {"past its end chance deals one letter", "...BBB" + varied, 1310, 2, "qABBBB", 2},
        {"too few vowels, from cursor 37 on", "....BB" + one_vowel, 35, 1, "JKQQBB", 39},
        {"a vowel just dealt counts", "....BB" + one_vowel, 34, 1, "IJKLBB", 38},
        {"35 vowels", ".AAAAA" + vowels, 37, 1, "QAAAAA", 38},
        {"34 vowels", ".BAAAA" + vowels, 37, 1, "LBAAAA", 38},
    };
    for (const auto& [name, before, cursor, shots, top_row, next_cursor] : cases) {
        game_state game = game_at(before, cursor, shots);
        random_generator dice;
        dealer{{}, dice}.fill_board(game, toy_language());
        // The rows below the first had no holes and must come out unchanged.
        EXPECT_EQ(picture_of(game.board), top_row + before.substr(board_size)) << name;
        EXPECT_EQ(game.v_nb_letter, next_cursor) << name;
    }
}

TEST(deal, draws_the_first_letter_whose_weight_reaches_the_roll) {
    letter_table weights;
    weights.fill(100);
    weights[0] = weights[1] = 8;
    weights[2] = 9;
    // B can never come up: its weight equals that of A, and A is met first. A roll of 9 passes
    // both and stops at C, and 10 goes on to D.
    for (const auto& [roll, letter] : {std::pair{0, 'A'}, {8, 'A'}, {9, 'C'}, {10, 'D'}, {100, 'D'}})
        EXPECT_EQ(letter_of_roll(roll, weights), letter) << roll;
}

TEST(deal, draws_follow_the_level_unless_the_mode_is_random) {
    language_tables no_sequence;
    for (int i = 0; i < letter_count; ++i) no_sequence.g_list_letters_weight[i] = 4 * i;
    const auto drawn = [&](int level, bool random, std::uint64_t seed) {
        game_state game;
        auto generator = generator_for_level(level, {.mod_random = random}, seed);
        dealer{{.mod_random = random}, generator}.fill_board(game, no_sequence);
        return picture_of(game.board);
    };
    // Two seeds give the same board, since outside the random mode the level alone sets the
    // generator.
    EXPECT_EQ(drawn(3, false, 7), drawn(3, false, 8));
    EXPECT_NE(drawn(3, false, 7), drawn(4, false, 7));
    EXPECT_NE(drawn(3, true, 7), drawn(3, true, 8));
}

TEST(deal, ignores_the_sequence_in_random_mode_but_moves_the_cursor) {
    game_state game = game_at("...BBB AEBBBB BBBBBB BBBBBB BBBBBB BBBBBB", 18, 2);
    random_generator dice;
    dealer{{.mod_random = true}, dice}.fill_board(game, toy_language());
    // The sequence would have given S, T and U. The second letter is black because it brings the
    // cursor to 20.
    EXPECT_THAT(picture_of(game.board), testing::StartsWith("QqQBBB"));
    EXPECT_EQ(game.v_nb_letter, 21);
}

TEST(bonuses, a_redeal_keeps_letters_black_does_not_steer_and_does_not_wrap) {
    game_state game = game_at("/BBBB/ bBBBBB BBBBBB BBBBBB BBBBBb /BBBB/", 1275, 5);
    random_generator dice;
    dealer deck{{}, dice};
    bonus_randomize(game, deck, toy_language());
    // Each cell gets a new letter but keeps its colour, so the two black ones stay where they were
    // and F, dealt at 1279, does not turn black as a twentieth. The board held no vowel, yet the
    // sequence goes on. It ends with Z at 1299, and the remaining letters come by chance while the
    // cursor runs on to 1275 + 32 = 1307.
    EXPECT_EQ(picture_of(game.board), "/FLRX/ bGMSYQ CHNTZQ DIOUQQ EJPVQq /KQWQ/");
    EXPECT_EQ(game.v_nb_letter, 1307);
    EXPECT_FALSE(game.v_bonus_randomize);
}

TEST(bonuses, an_undo_goes_back_but_gives_no_bonus_back) {
    game_state before = game_at("aBBBBB BBBBBB BBBBBB BBBBBB BBBBBB BBBBBz", 40, 3);
    before.clock = {2, 100};
    before.v_score = 50;
    game_state game = before;
    bonus_noblack(game);
    EXPECT_EQ(picture_of(game.board), "ABBBBB BBBBBB BBBBBB BBBBBB BBBBBB BBBBBZ");
    game.v_shots_current = game.v_nb_letter = game.v_score = 99;
    game.clock = {};

    ASSERT_TRUE(can_undo_to(game, before));
    bonus_undo(game, before);
    // Everything returns to the earlier state except the two bonuses, which stay spent.
    before.v_bonus_noblack = before.v_bonus_undo = false;
    EXPECT_EQ(game, before);
}

TEST(bonuses, no_undo_to_another_level_or_to_a_board_with_holes) {
    const game_state game = game_at("BBBBBB BBBBBB BBBBBB BBBBBB BBBBBB BBBBBB", 40, 3);
    EXPECT_FALSE(can_undo_to(game, {.level = 2, .board = game.board}));
    EXPECT_FALSE(can_undo_to(game, new_game(1, 0, {})));
}

} // namespace
} // namespace briskamot

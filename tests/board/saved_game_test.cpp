// Saving and resuming, and the three bonuses.
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

// Small letters are black ones. Here they are the third letter of the second row and the fifth of
// the fourth.
constexpr std::string_view two_black = "QJVVVV VVvVVV VVVVVV VVVVeV VVVVVV TACVVV";

// Stores the text as the position that undo goes back to, as if a shot had been played before the
// test began.
device with_last_shot(const std::string& record) {
    device own = device::with_account();
    own.files.change(account_file(1), {{"lastShotMap", record}});
    return own;
}

TEST(saved_game, comes_back_under_the_pause_and_goes_on_as_if_never_left) {
    const game_state game{.v_shots_current = 3, .clock = {2, 100}, .v_score = 40, .board = board_of(two_black)};
    seated_player ana{game};
    // Goes through the same moves but is not restarted, and so gives the state to expect after the
    // restart.
    seated_player steady{game};
    for (seated_player* each : {&ana, &steady}) {
        each->play(cat);
        each->click(sprite::s_icon_noblack);
    }
    ana.restart_program();
    ana.resume_saved_game();
    EXPECT_EQ(ana.state(), steady.saved());
    EXPECT_TRUE(ana.sees(ui_text::game_is_paused));
    ana.click(ui_text::play);
    // The spent bonus must stay spent across the restart, while undo, which was not used, must
    // still work.
    EXPECT_FALSE(ana.sees(sprite::s_icon_noblack));
    EXPECT_TRUE(ana.can_click(sprite::s_icon_undo));

    // The refill has to go on from the same place in the letter list in both games, or the boards
    // would differ from here on.
    for (seated_player* each : {&ana, &steady}) each->play(each->best_swap());
    EXPECT_EQ(ana.board(), steady.board());
    EXPECT_EQ(ana.state().v_score, steady.state().v_score);
}

TEST(saved_game, has_its_holes_dealt_afresh) {
    // The two dots are holes, and seven letters count as dealt. The upper hole takes letter 7 of
    // the list, counted from 0, and the one below it letter 8.
    seated_player ana{
        {.v_shots_current = 1, .v_nb_letter = 7, .board = board_of(".JVVVV .VVVVV VVVVVV VVVVVV VVVVVV TACVVV")}};
    EXPECT_EQ(ana.state().board[(cell{0, 1})].v_letter, ana.ui().language.g_list_letters[8]);
    ana.play(cat);
    EXPECT_EQ(ana.state().v_score, cat.points);
}

TEST(saved_game, that_is_unsound_counts_as_none_and_costs_nothing_else) {
    // On level 2 the corners are boxes, but this board has letters there. The record can be read
    // and still does not fit its level.
    const std::string boxes_of_another_level = pending_game_text({.level = 2, .board = board_of(cat_board)});
    for (const std::string& record : {std::string{"{"}, boxes_of_another_level}) {
        device own = device::with_account();
        own.files.change(account_file(1), {{"ingame", 1}, {"pendingMap", record}, {"en_1010_current", 4}});
        player ana{own};
        // The whole account is compared, with one change allowed: the mark of a game in progress
        // is cleared. The levels reached must survive, as the start of level 4 then shows.
        key_value_map expected = ana.account();
        expected.set("ingame", 0);
        ana.click(ui_text::yes);
        EXPECT_EQ(ana.account(), expected);
        ana.start_level(4);
    }
}

TEST(randomize, deals_new_faces_once_and_leaves_the_black_letters_black) {
    seated_player ana{{.v_shots_current = 3, .v_nb_letter = 50, .board = board_of(two_black)}};
    ana.click(sprite::s_icon_randomize);
    // A second press on the place of the spent button must do nothing: one click is heard, and 36
    // letters are dealt, not 72.
    ana.click_at({564, 192});
    EXPECT_THAT(ana.heard(), testing::ElementsAre(sound_id::click));
    // Each of the 36 cells takes one new letter, so 50 becomes 86.
    EXPECT_EQ(ana.saved().v_nb_letter, 86);
    // The letters are dealt column by column. Two full columns of 6 and one cell above this one
    // make 13, so it gets letter 50 + 13 = 63, and stays black.
    EXPECT_EQ(ana.saved().board[(cell{2, 1})], (piece{ana.ui().language.g_list_letters[63], true}));
    EXPECT_FALSE(ana.saved().v_bonus_randomize);
    // The account marks the spent bonus with -1.
    EXPECT_EQ(ana.account().number("bonus_randomize"), -1);
    EXPECT_FALSE(ana.sees("J"));
    ana.wait(4);
    EXPECT_THAT(ana.places_of(sprite::s_but_bonus), testing::ElementsAre(point{564, 274}, point{564, 356}));
}

TEST(randomize, puts_a_held_letter_back_first_and_waits_for_the_hand_to_rest) {
    seated_player ana;
    ana.press_at(centre_of({0, 0}));
    ana.release_at({564, 192});
    // Looked at in the very frame of the release, when the hand is not yet at rest and the bonus
    // must still be there.
    EXPECT_TRUE(ana.state().v_bonus_randomize);

    ana.drag(cat.from, cat.to);
    ana.release_at({564, 192});
    ana.wait(20);
    EXPECT_FALSE(ana.state().v_bonus_randomize);
    EXPECT_EQ(ana.saved().board, ana.state().board);
    // The swap was taken back, not played, so it must not count as a shot.
    EXPECT_EQ(ana.state().v_shots_current, 1);
    EXPECT_FALSE(ana.sees(sprite::s_item_cadre));
}

TEST(noblack, wakes_with_the_first_black_letter_and_frees_it) {
    // The refill after CAT brings the 20th letter, which is black and falls into the top left
    // corner. That wakes the bonus.
    seated_player ana{{.v_shots_current = 1, .v_nb_letter = 19}};
    EXPECT_FALSE(ana.can_click(sprite::s_icon_noblack));
    ana.play(cat);
    ASSERT_TRUE(ana.state().board[no_word.from].v_unswapable);
    ana.click(sprite::s_icon_noblack);
    EXPECT_EQ(count_black_letters(ana.saved().board), 0);
    ana.wait(5);
    // This swap starts from the letter that was black. That it counts as a shot shows the letter
    // is free again.
    ana.play(no_word);
    EXPECT_EQ(ana.state().v_shots_current, 3);
}

TEST(undo, takes_the_last_shot_back_and_keeps_its_record_and_its_report) {
    const game_state before{.v_shots_current = 3, .clock = {2, 100}, .v_score = 40, .board = board_of(two_black)};
    // An older position is stored on purpose. The shot has to replace it, so undo must lead to the
    // board before CAT and not to this one.
    seated_player ana{before, with_last_shot(pending_game_text({.board = board_of(planet_board)}))};
    ana.play(cat);
    // Lets the clock run on after the shot, so that undo has some time to give back.
    ana.wait(30);
    ana.click(sprite::s_icon_undo);

    game_state undone = before;
    undone.v_bonus_undo = false;
    EXPECT_EQ(ana.saved(), undone);
    // The saved clock is back at 100, and the frame of the click has already added one to the
    // running one.
    EXPECT_EQ(ana.clock(), 101);
    EXPECT_EQ(ana.account().number("en_1010_1_bestshot"), cat.points);
    EXPECT_TRUE(ana.sees("H = CAT"));

    ana.wait(6);
    ana.play(cat);
    // The 5 points of the shot taken back are gone: 40 + 5 and not 50.
    EXPECT_EQ(ana.state().v_score, 45);
    EXPECT_FALSE(ana.sees(sprite::s_icon_undo));
}

TEST(undo, comes_with_the_second_shot_of_a_first_game_and_never_leads_into_an_earlier_game) {
    player ana{device::with_account()};
    ana.start_level(1);
    ana.play(ana.best_swap());
    // After the first shot of a new account there is nothing to go back to yet.
    EXPECT_FALSE(ana.can_click(sprite::s_icon_undo));
    ana.play(ana.best_swap());
    EXPECT_TRUE(ana.can_click(sprite::s_icon_undo));

    ana.click(sprite::s_icon_restart);
    ana.wait_for_deal();
    const board_grid fresh = ana.state().board;
    // Pressing and letting go on one cell is no shot. Undo must stay closed here, or it would lead
    // back into the game before the restart.
    ana.swap({0, 0}, {0, 0});
    EXPECT_FALSE(ana.can_click(sprite::s_icon_undo));
    ana.play(ana.best_swap());
    // After a restart the first shot can already be taken back, and this leads to the fresh deal
    // with no shot counted.
    ana.click(sprite::s_icon_undo);
    EXPECT_EQ(ana.state().board, fresh);
    EXPECT_TRUE(ana.sees("0/50"));
}

TEST(undo, is_disabled_while_the_record_to_go_back_to_is_unsound) {
    seated_player ana{{.v_shots_current = 1}, with_last_shot("{")};
    EXPECT_FALSE(ana.can_click(sprite::s_icon_undo));
    // The shot puts a sound position in place of the broken record, so undo works from now on.
    ana.play(cat);
    ana.click(sprite::s_icon_undo);
    EXPECT_EQ(ana.board(), cat_board);

    // The stored game has a hole in the top right corner, so the position before the shot is
    // unsound. Undo must then close, and not fall back on the sound older record.
    seated_player bob{{.v_shots_current = 1, .board = board_of("QJVVV. VVVVVV VVVVVV VVVVVV VVVVVV TACVVV")},
                      with_last_shot(pending_game_text({.board = board_of(cat_board)}))};
    bob.play(cat);
    EXPECT_FALSE(bob.can_click(sprite::s_icon_undo));
}

} // namespace
} // namespace briskamot

// Two to four players at one board: the turns, the time-out and the end.
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;

TEST(multiplayer, opens_at_frame_40_without_pause_or_bonuses_and_gives_the_first_turn_no_limit) {
    player ana{device::with_account()};
    ana.click(ui_text::multiplayer);
    ana.click("3");
    ana.click(ui_text::ok);
    ana.click("1");
    // The click on the level is the first frame, hence the 1 added to the wait.
    EXPECT_EQ(1 + ana.wait_for(ui_text::lets_go), 40);
    ana.click(ui_text::ok);
    EXPECT_EQ(ana.wait_until([&] { return ana.game().takes_input(); }, "the board"), 17);

    // Forty frames would take two seconds off a running turn clock. It must still read 60, since
    // the first turn has no limit.
    ana.wait(40);
    EXPECT_THAT(ana.texts(), testing::IsSupersetOf({"Yellow = 0", "Green = 0", "Blue = 0", "60"}));
    EXPECT_FALSE(ana.sees("Red = 0"));
    EXPECT_FALSE(ana.sees(sprite::s_but_pause));
    EXPECT_FALSE(ana.sees(sprite::s_but_bonus));
    EXPECT_TRUE(ana.can_click(sprite::s_icon_menu));
}

TEST(multiplayer, plays_every_level_from_the_deal_to_the_winner) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // Level 6 deals a long run of consonants: with two or three seats the board runs out of vowels before 500.
        const int players = 2 + (level + 2) % 3;
        device own = device::with_account();
        own.files.change(account_file(1), {{"en_1010_current", 10}});
        player ana{own};
        ana.start_level(level, players);
        // Holds four seats whatever the number of players, as the game's own score list does.
        // Unused seats stay at 0 and compare equal.
        std::array<int, 4> scores{};
        // The game ends at the close of a round alone: while the turn is not a multiple of the
        // players, the scores are not even looked at. With three players and 500 reached on turn
        // 3, turns 4 and 5 are still played.
        for (int turn = 0; turn % players != 0 || std::ranges::max(scores) < 500; ++turn) {
            ASSERT_LT(turn, 1000) << "nobody can score any more";
            // The button is there after a shot with points and has to be pressed before the next
            // player is announced. After a shot without points, and on the first turn, there is
            // none.
            if (ana.can_click(ui_text::next)) ana.click(ui_text::next);
            ana.click(ui_text::ok);
            ana.wait_for_board();
            const swap_move move = ana.best_swap();
            ana.play(move);
            scores.at(turn % players) += move.points;
        }
        EXPECT_TRUE(ana.sees(ui_text::winner_is));
        EXPECT_EQ(ana.state().v_player_score, scores);
    }
}

TEST(multiplayer, passes_the_turn_round_the_table_and_counts_the_rounds) {
    // The four shots of the round must move the counter just once, from 49 to 50.
    seated_player ana{{.multiplayer = 4, .v_shots_current = 49}};
    for (const char* next : {"Green", "Blue", "Red", "Yellow"}) {
        ana.swap(no_word.from, no_word.to);
        EXPECT_EQ(ana.wait_for(ui_text::next_player), 5);
        // The mark of the current player has to have moved on already while the announcement is
        // still open.
        EXPECT_EQ(ana.find(std::string{next} + " = 0")->style.face, font::font_player_current);
        EXPECT_TRUE(ana.sees("50"));
        EXPECT_TRUE(ana.sees("60"));
        ana.take_turn();
        // Checked once the turn is taken, so that a game resumed from here would begin with the
        // right player.
        EXPECT_EQ(ana.saved().v_player_current, ana.state().v_player_current);
    }
}

TEST(multiplayer, waits_at_next_after_a_scoring_shot_whatever_is_pressed_and_records_nothing) {
    device own = device::with_account();
    // The shot is worth 75 and would beat this record of 50, which is what shows that a game of
    // several players leaves the account alone.
    own.files.change(account_file(1), {{"en_1010_1_bestshot", 50}});
    seated_player ana{{.multiplayer = 2, .v_player_current = 2, .v_shots_current = 1, .board = board_of(planet_board)},
                      own};
    const auto achievements = ana.machine.files.map("achievement_data.json");
    ana.swap(planet.from, planet.to);
    EXPECT_EQ(ana.wait_for("Green = 75"), 40);
    EXPECT_TRUE(ana.sees("Total = 75"));
    const game_state waiting = ana.state();

    // A dialog opened and closed, a swap tried on the board and 70 idle frames: the waiting game
    // must come out of all this unchanged.
    ana.click(sprite::s_icon_options);
    ana.click(ui_text::back);
    ana.press_at(centre_of({2, 2}));
    ana.move_to(centre_of({3, 2}));
    ana.release_at(centre_of({3, 2}));
    ana.wait(70);
    EXPECT_EQ(ana.state(), waiting);

    ana.click(ui_text::next);
    EXPECT_TRUE(ana.sees(ui_text::yellow_player));
    EXPECT_FALSE(ana.sees(ui_text::next));
    ana.take_turn();
    EXPECT_TRUE(is_full(ana.saved().board));
    EXPECT_THAT(ana.saved().v_player_score, ElementsAre(0, 75, 0, 0));
    EXPECT_EQ(ana.account().number("en_1010_1_bestshot"), 50);
    EXPECT_EQ(ana.machine.files.map("achievement_data.json"), achievements);
}

TEST(multiplayer, gives_back_a_dialog_that_the_next_turn_was_announced_over) {
    seated_player ana{{.multiplayer = 2, .v_shots_current = 1}};
    ana.swap(no_word.from, no_word.to);
    // The help opens within the five frames that pass before the next turn is announced, so the
    // announcement lands on top of it. The clicks then undo the pile from the top: announcement,
    // help, pause.
    ana.click(sprite::s_icon_help);
    ana.click(ui_text::ok);
    ana.click(ui_text::back);
    ana.click(ui_text::play);
    EXPECT_TRUE(ana.game().takes_input());
    EXPECT_EQ(ana.state().v_player_current, 2);
}

TEST(time_out, puts_a_held_letter_back_without_the_back_sound_and_passes_the_turn) {
    // From 1720 it takes 20 frames to the warning at 1740 and 60 more to the end of the minute.
    // The display reads 02 when the warning says 1.
    seated_player ana{{.multiplayer = 2, .v_player_current = 2, .v_shots_current = 1, .clock = {0, 1720}}};
    ana.drag(cat.from, cat.to);
    ana.wait_for("1!!!");
    EXPECT_TRUE(ana.sees("02"));
    EXPECT_EQ(ana.wait_for(ui_text::yellow_player), 60);
    EXPECT_EQ(ana.board(), cat_board);
    EXPECT_FALSE(ana.sees("H = CAT"));
    // A letter returned by hand would add the refusal and drop sounds. Here there is neither.
    EXPECT_THAT(ana.heard(), ElementsAre(sound_id::pick, sound_id::words_found));

    // The pointer has been down since the drag. Letting go in the new turn must neither play the
    // swap nor make a sound, so the click on the announcement is all that is heard.
    ana.release_at(centre_of(cat.to));
    ana.take_turn();
    EXPECT_THAT(ana.heard(), ElementsAre(sound_id::click));
    // The turn that timed out counts as a shot too: 1 becomes 2 with no letter played.
    EXPECT_EQ(ana.state().v_shots_current, 2);
    ana.play(no_word);
    EXPECT_EQ(ana.state().v_shots_current, 3);
}

TEST(multiplayer_end, waits_for_the_last_player_even_across_a_restart) {
    // Green is second of three and reaches 500 with CAT, but Blue has yet to play, so the round
    // goes on.
    seated_player ana{{.multiplayer = 3, .v_player_current = 2, .v_shots_current = 9, .v_player_score = {10, 495, 20}}};
    ana.play(cat);
    ana.click(ui_text::next);
    ana.take_turn();

    ana.restart_program();
    ana.resume_saved_game();
    EXPECT_TRUE(ana.sees(ui_text::blue_player));
    ana.take_turn();
    // Scores nothing, so the end comes after 5 frames and Green still wins with 500.
    ana.swap({4, 3}, {5, 3});
    EXPECT_EQ(ana.wait_for(ui_text::victory), 5);
    EXPECT_TRUE(ana.sees("Green player = 500"));

    ana.click(ui_text::restart);
    ana.wait_for(ui_text::lets_go);
    EXPECT_TRUE(ana.sees("Blue = 0"));
}

TEST(multiplayer_end, lets_the_last_player_overtake_and_offers_no_next) {
    // Yellow has reached the goal, but Green has the last shot of the round and passes it with 499
    // + 5 = 504.
    seated_player ana{{.multiplayer = 2, .v_player_current = 2, .v_shots_current = 9, .v_player_score = {500, 499}}};
    ana.swap(cat.from, cat.to);
    EXPECT_EQ(ana.wait_for(ui_text::victory), 40);
    // A smaller y is higher on the screen, so the winner is listed first.
    EXPECT_LT(ana.find("Green player = 504")->at.y, ana.find("Yellow player = 500")->at.y);
    ana.wait(30);
    EXPECT_FALSE(ana.sees(ui_text::next));
    EXPECT_EQ(ana.account().number("nbFinishedGames"), 0);
}

TEST(multiplayer_end, also_comes_when_the_last_player_times_out) {
    // Ten frames are left before 1800. Yellow's 500 points end the game there, in place of an
    // announcement of the next turn.
    seated_player ana{{.multiplayer = 2,
                       .v_player_current = 2,
                       .v_shots_current = 9,
                       .clock = {0, 1790},
                       .v_player_score = {500, 0}}};
    ana.wait_for(ui_text::victory, 10);
    EXPECT_FALSE(ana.sees(ui_text::next_player));
}

} // namespace
} // namespace briskamot

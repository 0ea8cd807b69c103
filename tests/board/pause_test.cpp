// The buttons around the board, the pause, and the dialogs that break into a game at a bad moment.
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixed places, so that a test can press there even while the button is hidden or closed to
// clicks.
constexpr point pause_button{912, 94};
constexpr point randomize_button{564, 192};

void go_to_the_background(player& ana) {
    ana.run_frame({.suspended = true});
}

/// Whatever a restless player could try, in four frames.
void try_everything(player& ana) {
    ana.click_at(pause_button);
    ana.click_at(randomize_button);
    // Press and move share one frame. On an open board this would swap the last two letters of the
    // top row, and the release in the next frame would play the shot.
    ana.run_frame({{pointer_event{pointer_event::kind::press, centre_of({4, 0})},
                    pointer_event{pointer_event::kind::move, centre_of({5, 0})}}});
    ana.release_at(centre_of({5, 0}));
}

TEST(pause, opens_no_dialog_before_the_first_shot) {
    // The empty braces start a game with no shot played, whereas a seated player without arguments
    // has one shot behind it.
    seated_player ana{{}};
    go_to_the_background(ana);
    // The bonuses are put away although no pause dialog opens, and the play icon brings them back.
    EXPECT_FALSE(ana.can_click(sprite::s_icon_randomize));
    ana.click(sprite::s_icon_play);
    ana.wait(5);
    EXPECT_TRUE(ana.can_click(sprite::s_icon_randomize));

    ana.click(sprite::s_icon_help);
    ana.click(ui_text::back);
    ana.wait(5);
    EXPECT_TRUE(ana.game().takes_input());
    // The clock has not begun, so none of the waiting and clicking here may show on it.
    EXPECT_EQ(ana.clock(), 0);
}

TEST(pause, comes_with_the_background_and_lies_under_help_and_options) {
    seated_player ana;
    go_to_the_background(ana);
    EXPECT_TRUE(ana.sees(ui_text::game_is_paused));
    ana.click(sprite::s_icon_play);
    EXPECT_TRUE(ana.game().takes_input());

    // Opening either dialog from the board also lays a pause beneath it. Back leads to that pause,
    // not to the game, so the player comes back to a running clock by pressing Play.
    for (const sprite icon : {sprite::s_icon_help, sprite::s_icon_options}) {
        ana.click(icon);
        EXPECT_FALSE(ana.can_click(sprite::s_icon_menu));
        ana.click(ui_text::back);
        EXPECT_TRUE(ana.can_click(sprite::s_icon_menu));
        EXPECT_FALSE(ana.game().takes_input());
        ana.click(ui_text::play);
        EXPECT_TRUE(ana.game().takes_input());
    }
}

TEST(pause, keeps_a_quick_click_on_play_from_the_letter_under_the_button) {
    seated_player ana;
    ana.play(cat);
    ana.click(sprite::s_icon_pause);
    // Reading the sounds also empties the list, so what follows is judged by the sounds of the
    // click on Play alone.
    ana.heard();
    ana.click(ui_text::play);
    EXPECT_THAT(ana.heard(), ElementsAre(sound_id::click));
    // Picking up a letter would wipe the report, so its being there shows that the click did not
    // go through to the board.
    EXPECT_TRUE(ana.sees("H = CAT"));
}

TEST(escape, opens_the_options_and_closes_them_but_leaves_the_help_alone) {
    seated_player ana;
    ana.hit(key::escape);
    ana.wait_for(ui_text::languages);
    ana.hit(key::escape);
    EXPECT_FALSE(ana.sees(ui_text::languages));
    EXPECT_TRUE(ana.can_click(ui_text::play));

    ana.click(sprite::s_icon_help);
    ana.wait(12);
    ana.hit(key::escape);
    // Escape over the help must do nothing at all: neither close it nor open the options on top.
    EXPECT_TRUE(ana.can_click(ui_text::back));
    EXPECT_FALSE(ana.sees(ui_text::options));
}

TEST(buttons, switch_the_sound_restart_the_level_and_leave_for_the_menu) {
    seated_player ana{{.v_shots_current = 9, .v_score = 99, .v_bonus_randomize = false}};
    // The click that turns the sound off is itself silent, and the one that turns it on is heard.
    ana.click(sprite::s_icon_sound_on);
    EXPECT_THAT(ana.heard(), IsEmpty());
    ana.click(sprite::s_icon_sound_off);
    EXPECT_THAT(ana.heard(), ElementsAre(sound_id::click));

    ana.click(sprite::s_icon_restart);
    ana.wait_for_deal();
    // Restarting writes a fresh game over the saved one at the end of the deal: no points, and the
    // spent bonus given back.
    EXPECT_EQ(ana.saved().v_score, 0);
    EXPECT_TRUE(ana.saved().v_bonus_randomize);
    EXPECT_EQ(ana.account().number("ingame"), 1);

    ana.click(sprite::s_icon_menu);
    ana.wait_for_main_menu();
    EXPECT_EQ(ana.account().number("ingame"), 0);
}

TEST(closed_board, takes_nothing_before_the_deal) {
    player ana{device::with_account()};
    ana.click(ui_text::play_alone);
    ana.click("1");
    // With the click on the level as frame 1 this ends at frame 50. The four frames of attempts
    // reach 54, one before the letters arrive, and the phase is checked to make sure of it.
    ana.wait(49);
    try_everything(ana);
    ASSERT_EQ(ana.game().phase(), game_phase::building);
    EXPECT_EQ(ana.state(), new_game(1, 0, {}));
}

TEST(closed_board, takes_nothing_while_a_shot_resolves) {
    // Plays the same shot undisturbed, to give the state that the disturbed game must end in.
    seated_player calm;
    calm.play(cat);

    seated_player ana;
    ana.swap(cat.from, cat.to);
    // Fifteen rounds of four frames cover the 60 frames in which the board is closed, and one more
    // frame sees it open again.
    for (int frame = 0; frame < 60; frame += 4) try_everything(ana);
    ana.wait(1);
    EXPECT_EQ(ana.state(), calm.state());
    EXPECT_EQ(ana.saved(), calm.saved());
}

TEST(closed_board, stays_closed_when_a_dialog_comes_and_goes_within_a_resolution) {
    seated_player ana;
    ana.swap(cat.from, cat.to);
    ana.click(sprite::s_icon_help);
    ana.click(ui_text::back);
    // Still well inside the 61 frames that the shot takes, so the board must not open just because
    // a dialog has closed.
    ana.wait(6);
    try_everything(ana);
    EXPECT_FALSE(ana.game().takes_input());
    ana.wait_for_board();
    EXPECT_EQ(ana.state().v_score, cat.points);
    EXPECT_EQ(ana.state().v_shots_current, 2);
    // The attempts pressed on this bonus too. Had one got through, it would be spent.
    EXPECT_TRUE(ana.state().v_bonus_randomize);
}

TEST(closed_board, stays_closed_under_a_dialog_that_outlasts_the_resolution) {
    seated_player ana;
    ana.swap(cat.from, cat.to);
    const int clock = ana.clock();
    ana.click(sprite::s_icon_help);
    // Longer than the 61 frames of a shot: it resolves and is saved under the open dialog while
    // the clock stands still.
    ana.wait(70);
    const game_state resolved = ana.saved();
    ana.press_at(centre_of({5, 0}));
    ana.move_to(centre_of({5, 1}));
    ana.release_at(centre_of({5, 1}));
    ana.click_at(pause_button);
    EXPECT_EQ(resolved.v_score, cat.points);
    EXPECT_EQ(ana.state(), resolved);
    EXPECT_EQ(ana.clock(), clock);

    ana.click(ui_text::back);
    // The pause lies under the help here as well, and the board takes input again once it is left.
    ana.click(ui_text::play);
    EXPECT_TRUE(ana.game().takes_input());
}

TEST(closed_board, of_a_finished_game_never_runs_finishes_or_saves_again) {
    device own = device::with_account();
    // The player is due the lesson on black letters. With 19 letters dealt, the refill after CAT
    // brings the 20th, a black one, so the lesson opens just as the game ends.
    own.files.change(account_file(1), {{"tuto", static_cast<int>(tutorial_step::black_letters)}});
    seated_player ana{{.v_shots_current = 49, .v_nb_letter = 19, .v_score = 500}, own};
    ana.play(cat);
    ana.click(ui_text::ok); // The lesson on black letters came with the last refill, over the results.
    const game_state ended = ana.state();
    // Keeps every file of the device, so that a late save of any kind would show as a difference,
    // not just one of the game.
    const text_map files = ana.machine.files.contents;

    ana.wait(10);
    try_everything(ana);
    ana.hit(key::escape);
    go_to_the_background(ana);
    ana.wait(70);
    EXPECT_EQ(ana.state(), ended);
    EXPECT_EQ(ana.machine.files.contents, files);
    EXPECT_EQ(ana.account().number("ingame"), 0);
    EXPECT_TRUE(ana.can_click(ui_text::next_level));
}

TEST(held_letter, goes_back_when_a_dialog_opens) {
    const std::pair<const char*, std::function<void(player&)>> interruptions[] = {
        {"background", go_to_the_background},
        {"escape", [](player& ana) { ana.hit(key::escape); }},
        {"time up", [](player& ana) { ana.wait_for(ui_text::time_elapsed); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The time runs out 40 frames after 1760, which lets all three interruptions catch a
        // letter that is still held.
        seated_player ana{{.v_shots_current = 1, .clock = {0, 1760}}, device_in(timed)};
        ana.drag(cat.from, cat.to);
        // Makes sure that the letters have really changed places, or the check that they are back
        // would prove nothing.
        ASSERT_NE(ana.board(), cat_board);
        interrupt(ana);
        // The release comes after the interruption and must not play the swap after all: the shots
        // stay at 1.
        ana.release_at(centre_of(cat.to));
        EXPECT_EQ(ana.board(), cat_board);
        EXPECT_EQ(ana.state().v_shots_current, 1);
        EXPECT_FALSE(ana.sees(sprite::s_item_cadre));
        EXPECT_FALSE(ana.sees("H = CAT"));
    }
}

} // namespace
} // namespace briskamot

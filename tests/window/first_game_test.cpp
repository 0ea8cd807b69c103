/*
 * Plays a first game through the real window, kills the program twice and checks that the file on
 * disk holds each shot. The headless twin picks the swaps and supplies the points expected, while
 * saved_game reads what the killed program left behind. A second test starts the program with no
 * display and checks how it fails.
 */
#include "board/rules/pending_game.h"
#include "window_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

void create_account(window_player& newcomer, const std::string& name) {
    // The language comes first because later labels are looked up in the twin's current language
    // at each click.
    newcomer.click("Français");
    newcomer.click(ui_text::validate);
    newcomer.click(ui_text::create);
    newcomer.type(name);
    newcomer.click(ui_text::validate);
}

void start_first_level(window_player& newcomer) {
    newcomer.click(ui_text::play_alone);
    for (int page = 0; page < 2; ++page) newcomer.click(ui_text::ok);
    newcomer.click("1");
    for (int page = 0; page < 2; ++page) newcomer.click(ui_text::ok);
}

game_state saved_game(const window_player& someone) {
    // Either value() throws if the account has no pending game or its text cannot be read.
    return read_pending_game(someone.account().text("pendingMap").value()).value().game;
}

TEST(real_window, a_first_game_survives_being_killed) {
    window_player ana;
    create_account(ana, "Ana");
    start_first_level(ana);
    EXPECT_EQ(ana.account().text("name"), "Ana");
    EXPECT_EQ(ana.account().text("language_current"), "fr");
    EXPECT_EQ(ana.account().number("DB_id"), 1);

    const swap_move first = ana.twin().best_swap();
    // A swap worth nothing would leave the score at zero and prove nothing about saving.
    ASSERT_GT(first.points, 0);
    ana.play(first);
    ana.click(ui_text::ok); // The lesson that follows a first shot.
    ana.wait_for_same_screen();
    EXPECT_EQ(ana.kill(), "");
    EXPECT_EQ(saved_game(ana).v_score, first.points);
    const board_grid left = saved_game(ana).board;

    ana.start_again();
    ana.click(ui_text::yes);
    ana.click("Jouer");
    ana.wait_for_same_screen();
    EXPECT_EQ(ana.twin().state().board, left);

    const swap_move second = ana.twin().best_swap();
    ana.play(second);
    // No wait is needed before this, as play returns only once the shot is saved.
    EXPECT_EQ(ana.kill(), "");
    EXPECT_EQ(saved_game(ana).v_score, first.points + second.points);
}

TEST(real_window, without_a_display_the_game_says_so_in_one_line) {
    const scratch_folder folder;
    // Clearing the environment removes any display, and the data folder is set again so that the
    // game stays out of the user's own.
    child_process game{"env",
                       {"--ignore-environment", "XDG_DATA_HOME=" + folder.path.string(), BRISKAMOT_GAME_PROGRAM}};
    EXPECT_THAT(game.next_line(), testing::StartsWith("briskamot: cannot open a display"));
    // The first line is already taken, so nothing left means there was only one.
    EXPECT_EQ(game.last_words(), "");
    EXPECT_EQ(game.exit_code(), 1);
}

} // namespace
} // namespace briskamot

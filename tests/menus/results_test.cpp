/*
 * Checks what the screen says once a game is over, for one player and for several. Each test
 * starts from a prepared state that is one shot away from the end, plays that shot and compares
 * the lines of the results dialog with the scores and records set up before. Nothing is played
 * from the beginning, so the numbers in the expected texts follow from the prepared score plus the
 * worth of the last word. The buttons under the results are then used to prove that the next game
 * starts clean.
 */
#include "front_dialog.h"
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Puts the game one shot before its limit, so the next move ends it whatever it is worth. The
// level and the score then decide between victory and defeat.
game_state before_last_shot(int level, int score) {
    game_state game = new_game(level, 0, {});
    game.v_shots_current = configuration::g_shots_max - 1;
    game.v_score = score;
    return game;
}

TEST(results, of_a_first_win_tell_the_unlocked_level_and_both_records) {
    // The word adds 5 points: 475 + 5 = 480. With no earlier records both differences are counted
    // from zero, which is why 480 and 5 appear twice.
    seated_player ana{before_last_shot(1, 475)};
    ana.play(cat);
    EXPECT_EQ(ana.machine.audio.played.back(), sound_id::victory);
    // A finished game must not be offered for resuming, so its mark is gone as soon as the results
    // are there.
    EXPECT_EQ(ana.account().number("ingame"), 0);
    ana.wait(200); // For the achievement to pass.
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("VICTORY!!", "Congratulations!", "You even have unlocked a new level!",
                            "New high score: 480", "480 more than the former!", "New best shot: 5",
                            "5 more than the former!", "Ranking", "Next level", "Restart", "Main Menu"));
    EXPECT_TRUE(ana.sees(sprite::s_star));

    ana.click(ui_text::next_level);
    // The star belongs to the results and has to go with them, or it would stay over the new
    // board.
    EXPECT_FALSE(ana.sees(sprite::s_star));
    EXPECT_EQ(ana.state().level, 2);
}

TEST(results, of_a_loss_on_a_shared_device_show_who_holds_its_records) {
    device shared = device::with_account();
    shared.add_account(2, "Bob", "en");
    // Her own best shot of 3 is beaten by 5, hence "2 more". The score ends at 105, below her 300,
    // so no line about a new high score appears.
    shared.files.change(account_file(1), {{"en_1010_1_highscore", 300}, {"en_1010_1_bestshot", 3}});
    // The records of the device name Bob for the score but nobody for the best shot, so Ana's 5
    // becomes the local best at once.
    shared.files.change("highscores_data.json", {{"en_1010_1_highscore", 900}, {"en_1010_1_name", "Bob"}});
    seated_player ana{before_last_shot(1, 100), shared};
    ana.play(cat);
    EXPECT_THAT(read_dialog(ana), ElementsAre("Exhausted shots!", "I'm sure you can do it!", "New best shot: 5",
                                              "2 more than the former!", "Best score local:", "Bob", "900",
                                              "Best shot local:", "Ana", "5", "Ranking", "Restart", "Main Menu"));
    EXPECT_EQ(ana.find("Bob")->style.colour, colour::yellow);
    EXPECT_EQ(ana.find("Ana")->style.colour, colour::cyan);

    // With all sounds stopped, one frame has to be enough for the defeat sound to play. Without
    // this step a sound left from the end of the game could satisfy the check.
    ana.machine.audio.stop_all();
    ana.run_frame();
    EXPECT_TRUE(ana.machine.audio.is_playing(sound_id::defeat));

    ana.click(ui_text::restart);
    EXPECT_EQ(ana.state().v_score, 0);
}

TEST(results, of_the_last_level_depend_on_the_help_taken_and_the_languages_mastered) {
    // The game is played in English. "noone" means that no language was finished before, "en" the
    // same one again and "fr" another one, which earns the praise for several languages. The flag
    // for the beginner's mode splits the cases further.
    const std::tuple<bool, const char*, const char*, const char*> endings[] = {
        {true, "noone", "You finished the game! Try", "When you're ready, try to remove the Beginner's Mode."},
        {false, "en", "You have finished the game without Beginner's Mode.", "With such a culture"},
        {true, "fr", "I say, it's not hard", "That is, you can show off"},
        {false, "fr", "You finished the game in several languages", "BRISKAMOT!!!"}};
    for (const auto& [beginner, first_finished, second_line, third_line] : endings) {
        device own = device_in({.mod_beginner = beginner});
        own.files.change(account_file(1), {{"language_firstfinished", first_finished}});
        seated_player ana{before_last_shot(10, 700), own};
        // The move has only to use up the last shot, as the 700 points are there beforehand.
        ana.play(ana.worst_swap());
        const auto lines = read_dialog(ana);
        EXPECT_THAT(lines.at(1), testing::StartsWith(second_line));
        EXPECT_THAT(lines.at(2), testing::StartsWith(third_line));
        // Level 10 is the last, so even a victory has no next level to offer.
        EXPECT_FALSE(ana.sees(ui_text::next_level));
    }
}

TEST(winner, is_followed_by_the_others_in_their_order_and_colours) {
    // Player 3 of 3 is about to take the last shot, so no one else has a turn after it. The scores
    // are in the order yellow, green, blue, and sorting them gives 510, 300, 120.
    seated_player friends{
        {.multiplayer = 3, .v_player_current = 3, .v_shots_current = 9, .v_player_score = {120, 510, 300}}};
    // A move without a word leaves the three scores as they were set.
    friends.play(no_word);
    EXPECT_THAT(read_dialog(friends), ElementsAre("VICTORY!!", "The winner is:", "Green player = 510", "Otherwise...",
                                                  "Blue player = 300", "Yellow player = 120", "Restart", "Main Menu"));
    // The title takes the winner's colour, here a darker shade of green.
    EXPECT_EQ(friends.find("VICTORY!!")->style.colour, colour::dark_green);
    EXPECT_EQ(friends.find("Blue player = 300")->style.colour, colour::blue);

    friends.click(ui_text::restart);
    friends.wait_for_deal();
    // After a restart the turn is back with the first player, although the last game ended on the
    // third.
    EXPECT_THAT(read_dialog(friends), IsSupersetOf({"Let's go!", "Yellow player"}));
}

} // namespace
} // namespace briskamot

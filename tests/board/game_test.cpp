// A one-player game from its first frame to its results: the opening, the clock, the limits and the records.
#include "board/rules/layouts.h"
#include "support/seated_player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;

/// For each piece of a kind, the frame of the room in which it came.
template <class Piece>
void note_arrivals(std::vector<int>& frames, const player& ana, int frame) {
    // Growing the list gives each new entry the current frame and leaves older entries alone. If
    // three buttons are noted and a fourth appears at frame 35, a single 35 is appended.
    frames.resize(ana.ui().scene.all<Piece>().size(), frame);
}

TEST(opening, brings_the_buttons_one_by_one_and_then_the_board) {
    player ana{device::with_account()};
    ana.click(ui_text::play_alone);
    ana.click("1");
    std::vector<int> buttons, bonuses, letters;
    // The click on the level counts as frame 1, so the loop goes on from 2.
    for (int frame = 2; frame <= 60; ++frame) {
        ana.run_frame();
        note_arrivals<o_but_ig>(buttons, ana, frame);
        note_arrivals<o_but_ig_bonus>(bonuses, ana, frame);
        note_arrivals<o_item_letter>(letters, ana, frame);
        // The help button must answer from frame 55 on, the same frame in which the letters are
        // dealt, and not one frame before.
        EXPECT_EQ(ana.can_click(sprite::s_icon_help), frame >= 55) << frame;
    }
    EXPECT_THAT(buttons, ElementsAre(20, 25, 30, 35, 40, 45));
    EXPECT_THAT(bonuses, ElementsAre(50, 55, 55));
    // The parentheses matter: they make 36 entries of 55, one for each cell, where braces would
    // make a list of two numbers.
    EXPECT_EQ(letters, std::vector(36, 55));
    EXPECT_THAT(ana.texts(), testing::IsSupersetOf({"Score = 0 / 475", "0/50", "0:00"}));
    // Five frames after the deal the account must not yet count a game as being in progress.
    EXPECT_NE(ana.account().number("ingame"), 1);
}

// The parameter packs the four mode flags into one number from 0 to 15. Written in binary it is
// also the middle of the account keys, so 10 sets the first and third flags and reads and writes
// under "en_1010_".
class every_mode : public testing::TestWithParam<int> {
protected:
    // The flags are taken from the highest bit down, in the order of the binary digits in
    // key_root. Changing one order without the other would make the tests look up the records of a
    // different mode.
    const game_modes modes{bit(8), bit(4), bit(2), bit(1)};
    const std::string key_root = fmt::format("en_{:04b}_", GetParam());

private:
    static bool bit(int mask) { return (GetParam() & mask) != 0; }
};

// Collects the letters in the order of all_cells, skipping the boxes, so the string has one letter
// for each open cell and can be held against a slice of the language's letter list of the same
// length.
void expect_fresh_board(const player& ana, int level, const game_modes& modes) {
    const board_grid boxes = lay_level_blocks(level);
    std::string dealt;
    for (const cell at : all_cells) {
        EXPECT_EQ(ana.state().board[at].is_letter(), !boxes[at].is_block());
        if (!boxes[at].is_block()) dealt += ana.state().board[at].v_letter;
    }
    // Each kind of game begins elsewhere in the letter list: a beginner without a time limit at 0,
    // a beginner against the clock at 5, the others at 10 and 15. A random deal must not match its
    // slice.
    const int start = (modes.mod_beginner ? 0 : 10) + (modes.mod_timebased ? 5 : 0);
    EXPECT_EQ(dealt == ana.ui().language.g_list_letters.substr(start, dealt.size()), !modes.mod_random);
    // The goal rises by 25 a level, from 475 on level 1 to 700 on level 10. Without a limit there
    // is no goal to show.
    EXPECT_TRUE(ana.sees(modes.limited() ? fmt::format("Score = 0 / {}", 450 + 25 * level) : "Score = 0"));
    EXPECT_TRUE(ana.sees(modes.mod_turnbased ? "0/50" : "0"));
    EXPECT_TRUE(ana.sees(modes.mod_timebased ? "14:60" : "0:00"));
}

TEST_P(every_mode, deals_every_level_and_scores_a_shot_on_it) {
    device own = device_in(modes);
    // Opens all ten levels at once, since the loop goes back to the menu and picks each in turn
    // without having won the one before.
    own.files.change(account_file(1), {{key_root + "current", 10}});
    player ana{own};
    ana.click(ui_text::play_alone);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        ana.click(std::to_string(level));
        ana.wait_for_deal();
        expect_fresh_board(ana, level, modes);

        // The swap has to be looked up before it is played, because its points are foretold from
        // the board as it stands now.
        const swap_move move = ana.best_swap();
        ana.play(move);
        EXPECT_GT(move.points, 0);
        EXPECT_EQ(ana.state().v_score, move.points);
        // It is the first shot on this level in this account, so the best shot and the whole score
        // are the same number.
        EXPECT_EQ(ana.account().number(fmt::format("{}{}_bestshot", key_root, level)), ana.state().v_score);
        EXPECT_TRUE(is_full(ana.state().board));
        ana.click(sprite::s_icon_menu);
    }
}

TEST_P(every_mode, ends_at_its_first_limit_if_it_has_one) {
    // One shot is left of 50, and 100 frames are left of the last minute's 1800. The shot comes
    // first and the wait of 120 frames then outlasts the clock, so each limit that the mode has is
    // reached.
    seated_player ana{{.v_shots_current = 49, .clock = {0, 1700}}, device_in(modes)};
    ana.play(no_word);
    ana.wait(120);
    EXPECT_EQ(ana.sees(ui_text::shots_exhausted), modes.mod_turnbased);
    // With both limits set, the shots run out before the time does, so the time must not be
    // reported as well.
    EXPECT_EQ(ana.sees(ui_text::time_elapsed), modes.mod_timebased && !modes.mod_turnbased);
    EXPECT_EQ(ana.game().takes_input(), !modes.limited());
}

// The upper bound is excluded: 0 to 15 covers each combination of the four flags once.
INSTANTIATE_TEST_SUITE_P(of_16, every_mode, testing::Range(0, 16));

TEST(clock, waits_for_the_first_shot_and_stands_in_the_pause) {
    seated_player ana{{.clock = {14, 0}}, device_in(timed)};
    // Picking a letter up and putting it down in place is no shot, so the clock must still stand
    // 40 frames later.
    ana.click_at(centre_of({0, 0}));
    ana.wait(40);
    EXPECT_TRUE(ana.sees("14:60"));

    ana.play(no_word);
    // The clock runs at 30 frames a second: 60 counted frames take two seconds off 14:60.
    ana.wait(59);
    EXPECT_TRUE(ana.sees("14:58"));
    EXPECT_EQ(ana.account().number("pendingTimeFrame"), 60);

    ana.click(sprite::s_icon_pause);
    ana.wait(40);
    EXPECT_EQ(ana.clock(), 60);
    ana.click(ui_text::play);
    // Started seconds count in full. The 40 frames of the pause add nothing, but frame 61 opens
    // the third second and turns 14:58 into 14:57.
    EXPECT_TRUE(ana.sees("14:57"));
}

TEST(clock, warns_for_25_frames_as_the_last_minute_begins) {
    // The minute turns after 10 more frames. One shot has been played already, as the clock would
    // not run otherwise.
    seated_player ana{{.v_shots_current = 1, .clock = {1, 1790}}, device_in(timed)};
    ana.wait_for("A minute more");
    EXPECT_TRUE(ana.sees("0:60"));
    EXPECT_EQ(ana.account().number("pendingTimeMin"), 0);
    EXPECT_EQ(ana.find("A minute more")->at, (point{592, 384}));
    // The warning has faded to half after 20 frames and is gone 5 frames later, which makes the 25
    // of the test's name.
    ana.wait(20);
    EXPECT_DOUBLE_EQ(ana.find("A minute more")->alpha, 0.5);
    EXPECT_EQ(ana.wait_until([&] { return !ana.sees("A minute more"); }, "its end"), 5);
}

TEST(clock, counts_the_last_seconds_down_and_ends_the_game) {
    // One point short of the 475 that level 1 asks for: the game ends lost, yet its score is still
    // kept as the high score.
    seated_player ana{{.v_shots_current = 1, .clock = {0, 1600}, .v_score = 474}, device_in(timed)};
    std::vector<int> frames;
    for (const char* warning : {"5!", "4!", "3!", "2!", "1!!!", "Time elapsed!"}) {
        ana.wait_for(warning);
        frames.push_back(ana.clock());
    }
    // The warnings are 30 frames apart, but "1!!!" has a gap of 60 after it: at 1740 two seconds
    // are in fact left.
    EXPECT_THAT(frames, ElementsAre(1620, 1650, 1680, 1710, 1740, 1800));
    EXPECT_TRUE(ana.sees("0:00"));
    EXPECT_FALSE(ana.sees(ui_text::next_level));
    EXPECT_EQ(ana.account().number("en_0110_1_highscore"), 474);
    EXPECT_EQ(ana.account().number("nbFinishedGames"), 0);
}

TEST(shot_limit, warns_at_the_release_and_ends_five_frames_after_a_last_shot_without_points) {
    seated_player ana{{.v_shots_current = 38}};
    std::vector<std::string> warnings;
    // Starting from 38 shots, the loop plays numbers 39 to 50, so each warning is caught with the
    // number of the shot that brought it.
    for (int shot = 39; shot <= 50; ++shot) {
        ana.swap(no_word.from, no_word.to);
        // The screen is read in the frame of the release. A warning counts at full strength alone,
        // so one that is already fading is not listed a second time.
        for (const draw_command& command : ana.screen())
            if (const auto* drawn = std::get_if<text_draw>(&command);
                drawn && drawn->style.colour == colour::red && drawn->alpha == 1)
                warnings.push_back(fmt::format("{}: {}", shot, drawn->text));
    }
    EXPECT_THAT(warnings, ElementsAre("40: 10 shots more", "45: 5 shots more", "49: Last shot!"));
    EXPECT_EQ(ana.wait_for(ui_text::shots_exhausted), 5);
}

TEST(shot_limit, lets_the_last_shot_win_the_level_and_unlock_the_next) {
    device own = device::with_account();
    own.files.change(account_file(1), {{"en_1010_1_highscore", 400}});
    // CAT brings 5 points, so 470 becomes exactly the 475 needed, which is 75 above the former
    // best of 400.
    seated_player ana{{.v_shots_current = 49, .v_score = 470}, own};
    EXPECT_TRUE(ana.sees("(Best score = 400)"));
    ana.swap(cat.from, cat.to);
    // A last shot that scores is resolved to the end first: the results wait for the refill at
    // frame 59, unlike the five frames after a shot without points.
    EXPECT_EQ(ana.wait_for(ui_text::victory), 59);
    EXPECT_TRUE(is_full(ana.state().board));
    EXPECT_TRUE(ana.sees("75 more than the former!"));
    EXPECT_TRUE(ana.sees("You unlocked Level 2!"));

    const key_value_map account = ana.account();
    EXPECT_EQ(account.number("en_1010_current"), 2);
    EXPECT_EQ(account.number("en_1010_1_highscore"), 475);
    EXPECT_EQ(account.number("nbFinishedGames"), 1);
    EXPECT_EQ(account.number("ingame"), 0);
    EXPECT_EQ(ana.machine.files.map("highscores_data.json").text("en_1010_1_name"), "Ana");

    ana.click(ui_text::next_level);
    ana.wait_for("Score = 0 / 500");
}

std::vector<int> achievements_of(const player& ana) {
    const key_value_map stored = ana.machine.files.map("achievement_data.json");
    std::vector<int> earned;
    // Walks the types in rising order, so the result can be compared with a sorted list. A stored
    // value other than 1 does not count as earned.
    for (int type = 0; type < achievement_count; ++type)
        if (stored.number(fmt::format("achievement_{}", type)) == 1) earned.push_back(type);
    return earned;
}

TEST(records, of_a_shot_are_kept_as_its_points_count_and_spare_a_better_one_of_the_device) {
    // The shot is worth 75. A device record of 74 is beaten and goes to Ana, while an equal one of
    // 75 stays with Bob.
    for (const int device_best : {74, 75}) {
        device own = device::with_account();
        own.files.change("bestshots_data.json", {{"en_1010_1_name", "Bob"}, {"en_1010_1_bestshot", device_best}});
        seated_player ana{{.board = board_of(planet_board)}, own};
        ana.swap(planet.from, planet.to);
        EXPECT_EQ(ana.wait_until([&] { return ana.account().number("en_1010_1_bestshot") == 75; }, "the record"), 40);
        EXPECT_THAT(achievements_of(ana), ElementsAre(7, 8, 9, 10, 13, 14));
        EXPECT_EQ(ana.machine.files.map("bestshots_data.json").text("en_1010_1_name"),
                  device_best < 75 ? "Ana" : "Bob");
    }
}

TEST(records, of_a_limitless_game_grow_with_it_and_never_fall) {
    device own = device_in(limitless);
    own.files.change(account_file(1), {{"en_0010_1_highscore", 20}});
    // With 5 points for CAT, 10 becomes 15 and leaves the account's best at 20, while 30 becomes
    // 35 and replaces it. The device has no record of its own here, so it takes 15 as well.
    // Neither game has to end for this.
    for (const auto& [score, best] : {std::pair{10, 20}, {30, 35}}) {
        seated_player ana{{.v_shots_current = 1, .v_score = score}, own};
        ana.play(cat);
        EXPECT_EQ(ana.account().number("en_0010_1_highscore"), best);
        EXPECT_EQ(ana.machine.files.map("highscores_data.json").number("en_0010_1_highscore"), score + cat.points);
    }
}

TEST(records, crown_the_last_level_and_remember_its_first_language) {
    // "noone" stands for no language yet and is replaced by "en". A language already stored is
    // kept, and finishing in a second one earns achievement 6 on top.
    for (const std::string first : {"noone", "fr"}) {
        device own = device_in(expert);
        own.files.change(account_file(1), {{"language_firstfinished", first}});
        seated_player ana{{.level = 10,
                           .v_shots_current = 49,
                           .v_score = 1000,
                           .board = board_of("/V/VVV VVV/VV VVV/VV VV/VVV VV/VVV VVV/V/")},
                          own};
        // Swaps two V's, which uses up the 50th shot without points. The usual no_word does not
        // fit here, as this level has a box in the top left corner.
        ana.play({{4, 0}, {5, 0}});
        EXPECT_EQ(ana.account().text("language_firstfinished"), first == "fr" ? "fr" : "en");
        EXPECT_EQ(achievements_of(ana), (first == "fr" ? std::vector{1, 3, 6, 15} : std::vector{1, 3, 15}));
        EXPECT_FALSE(ana.sees(ui_text::next_level));
    }
}

} // namespace
} // namespace briskamot

/*
 * Follows the main menu, the level menu and the multiplayer set-up from the frame in which they
 * start to build. The schedule tests step the program one frame at a time and use `arrivals` to
 * record when each object appears, so any change to a delay shows up as a different list of
 * frames. The others change the stored account first, then compare what is enabled or shown with
 * what is stored.
 */
#include "menus/menu_buttons.h"
#include "menus/title_tile.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The frames of the room, from 1, in which one more of a kind has come.
template <class Kind>
struct arrivals {
    // `resize` fills only the places it adds, so earlier entries keep their frame. With {1, 4}
    // recorded and three objects present in frame 7, the list becomes {1, 4, 7}; with no newcomer
    // it stays the same. Two that arrive together are recorded with the same frame twice.
    void note(const player& who, int frame) { frames.resize(who.ui().scene.all<Kind>().size(), frame); }

    std::vector<int> frames;
};

int open_levels(player& who) {
    // The last level button comes in frame 31, so after 50 frames all of them can be counted.
    who.wait(50);
    const auto levels = who.ui().scene.all<o_but_menu_lvl>();
    return static_cast<int>(std::ranges::count_if(levels, &o_but_menu_lvl::enabled));
}

TEST(main_menu, is_built_on_schedule_and_takes_no_click_or_escape_until_then) {
    player ana{device::with_account()};
    // Skips the splash screen, so that frame 1 of the loop is the first of the menu.
    ana.wait(150);
    arrivals<o_item_letter_menu> tiles;
    arrivals<o_but_menu> buttons;
    for (int frame = 1; frame <= 76; ++frame) {
        EXPECT_FALSE(ana.sees("Welcome Ana!"));
        // The key press is also what moves the program on by a frame here, so escape is tried in
        // each frame of the build.
        ana.hit(key::escape);
        ASSERT_FALSE(ana.can_click(ui_text::play_alone) || ana.ui().dialogs.any_open());
        tiles.note(ana, frame);
        buttons.note(ana, frame);
    }
    EXPECT_THAT(tiles.frames, ElementsAre(1, 4, 7, 10, 13, 16, 19, 22, 25));
    // Ten frames apart, except for a gap of twenty between the third and the fourth.
    EXPECT_THAT(buttons.frames, ElementsAre(16, 26, 36, 56, 66, 76));
    EXPECT_THAT(ana.texts(), IsSupersetOf({"Welcome Ana!", "1.1.92"}));

    // The last button arrives in frame 76, but clicks are accepted only from the frame after it.
    ana.run_frame();
    EXPECT_TRUE(ana.can_click(ui_text::play_alone));
}

TEST(main_menu, opens_the_rankings_page_and_ends_the_program) {
    player ana{device::with_account()};
    ana.click(ui_text::rankings);
    EXPECT_THAT(ana.machine.system.opened_pages, ElementsAre("http://scores.test/rankings"));
    ana.click(ui_text::leave);
    EXPECT_TRUE(ana.machine.system.ended);
}

TEST(title, spells_the_game_and_throws_stars_at_a_click) {
    player ana{device::with_account()};
    ana.wait_for_main_menu();
    // The nine letters are all different, so each text finds one tile. Tiles stand 96 apart from x
    // = 256, which puts the last at 1024; the margin of 16 allows for their movement.
    for (int place = 0; const char letter : std::string_view{"BRISKAMOT"})
        EXPECT_NEAR(ana.find(std::string{letter})->at.x, 256 + 96 * place++, 16);

    EXPECT_FALSE(ana.sees(sprite::s_star));
    ana.click_at({256, 64});
    ana.wait(2);
    EXPECT_TRUE(ana.sees(sprite::s_star));
}

TEST(level_menu, is_built_on_schedule) {
    player ana{device::with_account()};
    ana.click(ui_text::play_alone);
    arrivals<o_but_menu_lvl> levels;
    arrivals<o_box_menu> boxes;
    arrivals<o_but_menu> buttons;
    for (int frame = 1; frame <= 31; ++frame) {
        // The objects are noted before the frame is run, as the click that opened the menu has
        // already led into its first frame.
        ASSERT_FALSE(ana.can_click("1"));
        levels.note(ana, frame);
        boxes.note(ana, frame);
        buttons.note(ana, frame);
        ana.run_frame();
    }
    EXPECT_THAT(levels.frames, ElementsAre(4, 7, 10, 13, 16, 19, 22, 25, 28, 31));
    EXPECT_THAT(boxes.frames, ElementsAre(6, 11, 16, 21));
    EXPECT_THAT(buttons.frames, ElementsAre(1, 11, 21));
    EXPECT_TRUE(ana.can_click("1"));
}

TEST(level_menu, shows_the_locks_and_records_of_the_modes_that_are_ticked) {
    device own = device::with_account();
    // The four digits stand for shot limit, time limit, beginner and random mode, in that order.
    // This account starts with 1010. Level 2 gets a best shot without a best score, to show that
    // the shot alone is not displayed.
    own.files.change(account_file(1), {{"en_1010_current", 3},
                                       {"en_1010_1_highscore", 512},
                                       {"en_1010_1_bestshot", 47},
                                       {"en_1010_2_bestshot", 33},
                                       {"en_0111_current", 6}});
    player ana{own};
    ana.click(ui_text::play_alone);
    EXPECT_EQ(open_levels(ana), 3);
    EXPECT_THAT(ana.texts(), IsSupersetOf({"512", "47"}));
    EXPECT_FALSE(ana.sees("33")) << "a best shot is only shown under a best score";

    // The ticks add up. 1010 becomes 0010, where no limit is left and all ten levels are open;
    // then 0110, with nothing stored and so only level 1; then 0111, for which 6 is stored; and
    // last 0101, again with nothing stored.
    const std::tuple<ui_text, const char*, int, int> clicks[] = {{ui_text::shot_limit, "mod_turnbased", 0, 10},
                                                                 {ui_text::time_limit, "mod_timebased", 1, 1},
                                                                 {ui_text::random_mode, "mod_random", 1, 6},
                                                                 {ui_text::beginner_mode, "mod_beginner", 0, 1}};
    for (const auto& [box, key, stored, open] : clicks) {
        ana.tick_box(box);
        EXPECT_EQ(ana.account().number(key), stored);
        EXPECT_EQ(open_levels(ana), open) << key;
        EXPECT_FALSE(ana.sees("512"));
    }
}

TEST(level_menu, is_left_by_backspace_the_right_button_or_its_own_but_not_under_a_dialog) {
    const std::function<void(player&)> ways_back[] = {
        [](player& who) { who.hit(key::backspace); },
        [](player& who) {
            who.run_frame({{pointer_event{pointer_event::kind::right_release, {5, 760}}}});
        }};
    player ana{device::with_account()};
    for (const auto& go_back : ways_back) {
        ana.click(ui_text::play_alone);
        ana.click(ui_text::options);
        // With the options open this must do nothing: after they are closed, the background of the
        // level menu is still there.
        go_back(ana);
        ana.click(ui_text::back);
        EXPECT_TRUE(ana.sees(sprite::s_bg_room_1));
        go_back(ana);
        ana.wait_for_main_menu();
        // The main menu has nothing behind it, so the same input must leave it usable.
        go_back(ana);
        EXPECT_TRUE(ana.can_click(ui_text::play_alone));
    }
    ana.click(ui_text::play_alone);
    ana.click(ui_text::main_menu);
    EXPECT_TRUE(ana.sees(sprite::s_bg_room_0));
}

TEST(multiplayer_set_up, lists_the_players_and_opens_every_level_without_limits_records_or_lessons) {
    device own = device::with_account();
    // Sets up everything that a game among friends must ignore: a lesson that is due, a time limit
    // and a record.
    own.files.change(account_file(1), {{"tuto", 0}, {"mod_timebased", 1}, {"en_1010_1_highscore", 512}});
    player friends{own};
    friends.click(ui_text::multiplayer);
    friends.click(ui_text::back);
    // Backing out of the choice of players must also undo the multiplayer state, or the next game
    // alone would start as a shared one.
    EXPECT_EQ(friends.ui().state.g_multiplayer, 0);

    friends.click(ui_text::multiplayer);
    friends.click("3");
    EXPECT_THAT(friends.texts(),
                IsSupersetOf({"Select a level to start a 3 Players game", "The first reaching 500 wins!",
                              "Yellow player", "Green player", "Blue player"}));
    EXPECT_FALSE(friends.sees("Red Player"));

    friends.click(ui_text::ok);
    EXPECT_EQ(open_levels(friends), 10);
    for (const char* absent : {"512", "Rankings", "Limit of 50 shots", "Limit of 15min", "Welcome!"})
        EXPECT_FALSE(friends.sees(absent)) << absent;

    // Entering the set-up hides the time limit without touching the account. The first box that is
    // ticked stores the modes in use here, and the time limit is then stored as off.
    EXPECT_EQ(friends.account().number("mod_timebased"), 1);
    friends.tick_box(ui_text::random_mode);
    EXPECT_EQ(friends.account().number("mod_timebased"), 0);

    friends.click(ui_text::main_menu);
    friends.click(ui_text::play_alone);
    // The lesson was only held back, so it appears as soon as the player goes on alone.
    friends.wait_for("Welcome!");
}

} // namespace
} // namespace briskamot

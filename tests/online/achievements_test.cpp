/*
 * Checks how achievements are earned, stored, shown and passed on to the game service of the
 * phone. An achievement goes through one manager, which sets a flag in a file shared by the
 * accounts of the device and queues a message for the screen. The flag is what keeps the same
 * achievement from being shown or posted a second time. Times are counted in frames, so a test has
 * to account for each frame it runs between two checks.
 */
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using enum achievement_type;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* flags_file = "achievement_data.json";

// Hands the achievement straight to the manager of the running scene, so a test need not play the
// game that would earn it.
void earn(player& someone, achievement_type type) {
    someone.ui().scene.find<o_manager_achievements>()->unlock_achievement(type);
}

/// One digit for each type, and a dash where the file has none.
std::string stored_flags(const player& someone) {
    std::string digits;
    for (int type = 0; type < achievement_count; ++type) {
        const auto flag = someone.machine.files.map(flags_file).number("achievement_" + std::to_string(type));
        digits += flag ? std::to_string(*flag) : "-";
    }
    // The place in the string is the number of the type: a 1 in the second place belongs to type
    // 1.
    return digits;
}

// Expects the text to be on the screen already. Otherwise the wait ends at once and the count says
// nothing about how long it was shown.
int frames_shown(player& someone, const std::string& text) {
    return someone.wait_until([&] { return !someone.sees(text); }, "the end of " + text);
}

TEST(achievements, come_of_a_game_once_for_the_whole_device) {
    player ana{shared_device()};
    EXPECT_EQ(stored_flags(ana), "00000000000000000");
    finish_game(ana, 1, 1000);
    // One game earns two at once: type 0 for the unlocked level and type 15 for the score of 1000.
    EXPECT_EQ(stored_flags(ana), "10000000000000010");
    EXPECT_TRUE(ana.sees("You unlocked Level 2!"));
    ana.wait_for("Score of over 1000!");

    // The restart empties the queue in memory, so what stops the message for Bob can only be the
    // flag in the file, which was set while Ana played.
    ana.restart_program();
    choose_account(ana, "Bob");
    ana.click("Select");
    earn(ana, big_score);
    ana.run_frame();
    EXPECT_FALSE(ana.sees("Big score"));
}

TEST(achievements, are_shown_in_turn_for_three_seconds_each) {
    player ana{device::with_account()};
    ana.wait_for_main_menu();
    earn(ana, bim);
    earn(ana, huge);
    ana.run_frame();
    // Both were earned in the same frame, but the second has to wait its turn.
    EXPECT_FALSE(ana.sees("Huge"));
    // Three seconds are 90 frames at 30 frames a second, and the pause of 15 frames between two
    // messages is half a second.
    EXPECT_EQ(frames_shown(ana, "Bim"), 90);
    EXPECT_EQ(ana.wait_for("Huge"), 15);
    EXPECT_EQ(frames_shown(ana, "Huge"), 90);

    // These 5 frames fall within the 15 of the usual pause, so a pause that held back new messages
    // would be noticed. "Pro" has to wait again, since it queues behind "Fast".
    ana.wait(5);
    earn(ana, fast);
    earn(ana, pro);
    EXPECT_EQ(ana.wait_for("Fast"), 1) << "What is earned in the pause shows at once";
    EXPECT_EQ(frames_shown(ana, "Fast"), 90);
    EXPECT_EQ(ana.wait_for("Pro"), 15);
}

TEST(achievements, pop_up_over_dialogs_and_rooms_and_stop_nothing) {
    player ana{device::with_account()};
    ana.start_level(1);
    earn(ana, master);
    // A letter is picked up while the message is on the screen, and the game must still take
    // input. It is let go where it came from before the options are opened.
    ana.drag({0, 0}, {1, 0});
    EXPECT_TRUE(ana.game().takes_input());
    ana.release_at({0, 0});
    ana.click(sprite::s_icon_options);

    // The message must come last among the texts, after those of the dialog that was opened later
    // than it.
    const text_list shown = ana.texts();
    EXPECT_THAT(text_list(shown.end() - 2, shown.end()),
                ElementsAre("Master", "Game finished with the maximum difficulty!"));
    EXPECT_EQ(ana.find("Master")->at, (point{1022, 4}));
    EXPECT_EQ(ana.find("Master")->style.colour, colour::green);
    // Leaving for the menu changes the room, and the message has to survive that.
    ana.click("Main Menu");
    EXPECT_TRUE(ana.sees("Master"));
}

TEST(achievements, go_on_from_a_file_with_gaps_and_start_again_from_a_damaged_one) {
    device machine;
    machine.files.change(flags_file, {{"achievement_1", 1}});
    player ana{machine};
    earn(ana, pro);
    // Type 1 was in the file and type 3 is new. The gaps stay gaps: earning one achievement does
    // not fill in zeros for the others.
    EXPECT_EQ(stored_flags(ana), "-1-1-------------");

    ana.machine.files.contents[flags_file] = "damaged";
    ana.restart_program();
    EXPECT_EQ(stored_flags(ana), "00000000000000000");
    // The unreadable contents are put aside under another name before the file is started anew, so
    // they are not lost.
    EXPECT_EQ(ana.machine.files.read("achievement_data.json.damaged"), "damaged");
}

// Goes through the whole range of types and then through it again, by the remainder of the
// division. A call made twice for one type would show up in the second round.
text_list calls_for_every_type_twice(platform_type platform) {
    device machine;
    machine.system.platform = platform;
    player ana{machine};
    for (int type = 0; type < 2 * achievement_count; ++type)
        earn(ana, static_cast<achievement_type>(type % achievement_count));
    return ana.machine.games.calls;
}

TEST(game_service, hears_of_each_achievement_once_under_its_platform_s_id) {
    text_list ios{"log in"};
    text_list android{"log in"};
    // The suffixes are in the order of the types, because Android's ids are made from the running
    // number and iOS's from the suffix. Adding a type means adding its suffix at the same place.
    for (int type = 0; const std::string suffix : {"lvl2", "boxer", "fast", "pro", "gambler", "master", "linguist",
                                                   "huge", "amazing", "briskamot", "comboinitiate", "comboexpert",
                                                   "combomaster", "bim", "bimbamboom", "bigscore", "bigbigscore"}) {
        ios.push_back("post grp.b_" + suffix + " 100");
        android.push_back("post android_" + std::to_string(type++) + " 100");
    }
    EXPECT_EQ(calls_for_every_type_twice(platform_type::ios), ios);
    EXPECT_EQ(calls_for_every_type_twice(platform_type::android), android);
    // Without a game service there is not even a log-in.
    EXPECT_THAT(calls_for_every_type_twice(platform_type::windows_phone), IsEmpty());
}

TEST(game_service, misses_for_good_what_is_earned_while_it_is_unavailable_on_android_alone) {
    for (const auto platform : {platform_type::ios, platform_type::android}) {
        device machine;
        machine.system.platform = platform;
        machine.games.is_available = false;
        player ana{machine};
        earn(ana, boxer);
        // The message shows that the achievement has been dealt with before the service becomes
        // available again.
        ana.wait_for("Boxer");
        ana.machine.games.is_available = true;
        earn(ana, fast);
        EXPECT_EQ(stored_flags(ana), "01100000000000000");
        // On iOS the log-in and both posts are counted, on Android one post less. The flag of the
        // first is set on both, so it will not be posted later either.
        EXPECT_EQ(ana.machine.games.calls.size(), platform == platform_type::ios ? 3 : 2);
    }
}

} // namespace
} // namespace briskamot

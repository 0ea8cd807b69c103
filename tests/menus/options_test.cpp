/*
 * Drives the options screen and the change of language through a simulated player, who clicks,
 * hits keys and reads back the dialog in front. The outcome is checked in two places: on the
 * screen, and in the files that the program leaves on the player's device. The order of clicks
 * matters, because each button exists only on its own screen and a test has to walk there from the
 * main menu or from a running game. From a game, the way out decides whether that game is given up
 * or kept.
 */
#include "front_dialog.h"
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using texts = std::vector<std::string>;

TEST(options, offer_what_the_platform_has) {
    using enum platform_type;
    const texts on_a_desktop{"Options",
                             "Full screen mode",
                             "You can not change the size of the windowed screen",
                             "Tutorial stopped",
                             "Languages",
                             "Sounds",
                             "Back",
                             "Leave"};
    const texts with_social{"Options", "Tutorial stopped", "Languages", "Sounds", "Facebook", "Back", "Leave"};
    const texts with_neither{"Options", "Tutorial stopped", "Languages", "Sounds", "Back", "Leave"};
    const std::pair<platform_type, texts> platforms[] = {{windows, on_a_desktop},       {macos, on_a_desktop},
                                                         {linux_desktop, on_a_desktop}, {ios, with_social},
                                                         {android, with_social},        {windows_phone, with_neither}};
    for (const auto& [platform, offered] : platforms) {
        // Each platform gets a fresh device, so no choice stored in one round can change what the
        // next one offers.
        device own = device::with_account();
        own.system.platform = platform;
        player ana{own};
        // On these two platforms a dialog about the log-in comes before the menu, and until it is
        // answered the options can not be reached.
        if (offered == with_social) ana.click(ui_text::later);
        ana.click(ui_text::options);
        EXPECT_EQ(read_dialog(ana), offered);
        // The mouse sprite goes with the desktop list: the phones must not show it.
        EXPECT_EQ(ana.sees(sprite::s_mouse), offered == on_a_desktop);
    }
}

TEST(options, give_each_slider_its_own_volume) {
    player ana{device::with_account()};
    ana.click(ui_text::options);
    ana.click(ui_text::sounds);
    // The rows are clicked at x = 785, 805 and 825, so a volume of one tenth is 20 pixels wide,
    // counted from 765. Three different values are needed to notice two sliders that have been
    // swapped.
    for (int tenths = 1; const auto row : {ui_text::effects_volume, ui_text::music_volume, ui_text::total_volume})
        ana.click_at({765.0 + 20 * tenths++, ana.find(ana.text(row))->at.y + 18});

    EXPECT_EQ(options_load(ana.ui().files),
              (options_map{.sounds_music = 0.2, .sounds_sfx = 0.1, .sounds_master = 0.3}));
    // The sound that was played first follows the music slider at 0.2. The total volume of 0.3 is
    // not multiplied into this gain, which would make it 0.06.
    EXPECT_EQ(ana.machine.audio.gains.at(ana.machine.audio.played.front()), 0.2);
}

TEST(options, open_at_escape_which_then_goes_back_a_screen_at_a_time) {
    player ana{device::with_account()};
    ana.wait_for_main_menu();
    ana.hit(key::escape);
    // A single escape leads from each of these screens to the options. That holds for the question
    // about French too, although it was opened from the list of languages.
    for (const auto& way_in : {texts{"Sounds"}, texts{"Languages"}, texts{"Languages", "French"}}) {
        for (const std::string& button : way_in) ana.click(button);
        ana.hit(key::escape);
        EXPECT_EQ(read_dialog(ana).front(), "Options");
    }
    // This one closes the options themselves, or the multiplayer button could not be clicked next.
    ana.hit(key::escape);
    ana.click(ui_text::multiplayer);
    // Away from the main menu, escape does not open the options: the dialog in front is still the
    // multiplayer one.
    ana.hit(key::escape);
    EXPECT_EQ(read_dialog(ana).front(), "Multiplayer");
}

TEST(options, in_a_game_bring_the_pause_back_and_can_give_the_game_up) {
    seated_player ana;
    ana.click(sprite::s_icon_options);
    ana.click(ui_text::sounds);
    ana.click(ui_text::back);
    // Back from the sounds leads to the options, not straight to the pause, so it takes a second
    // one to get there.
    EXPECT_FALSE(ana.sees(ui_text::game_is_paused));
    ana.click(ui_text::back);
    EXPECT_THAT(read_dialog(ana), ElementsAre("Pause!", "The game is paused!", "Play"));

    ana.click(sprite::s_icon_options);
    ana.click(ui_text::main_menu);
    ana.wait_for_main_menu();
    // Leaving by the main menu button clears the mark of a game in progress. A change of language
    // leaves by another way and keeps the game.
    EXPECT_EQ(ana.account().number("ingame"), 0);
}

TEST(language_change, warns_and_then_builds_the_menu_with_the_progress_of_the_new_language) {
    device own = device::with_account();
    // Records are kept per language, by the prefix of the key. The two scores differ so that the
    // 640 awaited below can only come from the Spanish one.
    own.files.change(account_file(1), {{"en_1010_1_highscore", 512}, {"es_1010_1_highscore", 640}});
    player ana{own};
    ana.click(ui_text::play_alone);
    ana.click(ui_text::options);
    ana.click(ui_text::languages);
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("Languages", ana.text(ui_text::select_language), "English", "French", "Spanish", "Back"));
    ana.click("Spanish");
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("You change the language?", "You are about to change the whole game in Spanish.",
                            ana.text(ui_text::levels_lock_again), "Validate", "Back"));
    ana.click(ui_text::validate);
    ana.wait_for("640");
    EXPECT_EQ(ana.ui().language.language, language_code::es);
    EXPECT_EQ(ana.account().text("language_current"), "es");
    // The language is stored twice, in the account's own file and in the list of accounts, and
    // both must agree after the change.
    EXPECT_EQ(ana.machine.files.map("account_list.json").text("language"), "es");
}

TEST(language_change, in_a_game_leaves_for_the_menu_where_the_game_still_waits) {
    seated_player ana;
    const std::string board = ana.board();
    ana.click(sprite::s_icon_options);
    ana.click(ui_text::languages);
    ana.click(ui_text::french);
    EXPECT_TRUE(ana.sees(ui_text::will_return_to_menu));
    ana.click(ui_text::validate);
    // The menu is French by now and asks its question about the waiting game in that language, so
    // the English label would not be found.
    ana.click("Oui");
    ana.wait_for_deal();
    // The same letters must come back, hence the copy of the board taken before leaving. A new
    // deal would almost surely differ.
    EXPECT_EQ(ana.board(), board);
}

} // namespace
} // namespace briskamot

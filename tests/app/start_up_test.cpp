/*
 * Starts the program on simulated devices and follows it through the splash, the choice of
 * language, the stored options and a newcomer's way to a first shot. Files, system settings and
 * server are set on the device before the player is built from it, because the start depends on
 * them.
 */
#include "support/player.h"

#include <gtest/gtest.h>

namespace briskamot {
namespace {

TEST(start_up, shows_the_splash_for_150_silent_frames_whatever_the_player_does) {
    player newcomer;
    for (int frame = 0; frame < 150; ++frame) {
        newcomer.click_at(screen_centre);
        // The whole draw list is compared, so anything drawn besides the splash fails too.
        ASSERT_EQ(newcomer.screen(), (draw_list{sprite_draw{.image = sprite::s_ostravane, .at = screen_centre}}));
    }
    EXPECT_TRUE(newcomer.machine.audio.played.empty());

    newcomer.run_frame();
    EXPECT_TRUE(newcomer.sees(sprite::s_bg_room_0));
    EXPECT_EQ(newcomer.machine.audio.played.size(), 1);
}

TEST(start_up, loads_the_pack_of_the_account_or_else_of_the_system_or_else_english) {
    using enum language_code;
    // Only "noone" hands the choice to the system. An account set to "de" gets English even on a
    // French system.
    const std::tuple<const char*, const char*, language_code> cases[] = {
        {"fr", "es", fr},    {"es", "fr", es},    {"en", "fr", en},   {"de", "fr", en},
        {"noone", "fr", fr}, {"noone", "es", es}, {"noone", "de", en}};
    for (const auto& [of_account, of_system, loaded] : cases) {
        device own = device::with_account("Ana", of_account);
        own.system.language_code = of_system;
        const player ana{own};
        EXPECT_EQ(ana.ui().language.language, loaded) << of_account << " on " << of_system;
        // Falling back must not rewrite the account, which keeps "de" or "noone".
        EXPECT_EQ(ana.account().text("language_current"), of_account);
    }
}

TEST(start_up, applies_the_stored_options_before_the_first_frame) {
    // A device without an options file is not in full screen, so the true below comes from the
    // file.
    EXPECT_FALSE(player{}.machine.system.fullscreen);

    device own;
    own.files.contents["0_options.ini"] = "[global]\nfullscreen=1\n[sounds]\nmaster=30\n";
    const player ana{own};
    EXPECT_TRUE(ana.machine.system.fullscreen);
    // The file counts in hundredths: 30 becomes a gain of 0.3.
    EXPECT_EQ(ana.machine.audio.master_gain, 0.3);
}

TEST(start_up, leads_a_newcomer_to_a_first_shot) {
    device fresh;
    fresh.http.server = real_server();
    player ana{fresh};
    ana.click("Français");
    ana.click(ui_text::validate);
    ana.click("Créer");
    ana.type("Ana");
    ana.click(ui_text::validate);
    ana.click(ui_text::play_alone);
    for (int page = 0; page < 2; ++page) ana.click(ui_text::ok);
    ana.click("1");
    for (int page = 0; page < 2; ++page) ana.click(ui_text::ok);
    // Taken before the shot, since playing it changes the board. Its points are the score expected
    // below.
    const swap_move move = ana.best_swap();
    ana.play(move);

    EXPECT_GT(move.points, 0);
    EXPECT_EQ(ana.state().v_score, move.points);
    EXPECT_EQ(ana.account().text("language_current"), "fr");
    // The server started without accounts, so the first one registered there has the id 1.
    EXPECT_EQ(ana.account().number("DB_id"), 1);
}

} // namespace
} // namespace briskamot

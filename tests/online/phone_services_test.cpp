// The social network of iOS and Android, and the replies of Android's game service.
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stored number decides how the program starts: -1 asks the player about the log-in, 0 goes to
// the menu without it, and 1 logs in again by itself.
device phone(platform_type platform, int facebook_registered) {
    device made = device::with_account();
    made.system.platform = platform;
    made.files.contents["0_options.ini"] = "[facebook]\nregistered=" + std::to_string(facebook_registered);
    return made;
}

// Reads the file and not the state in memory, so the tests see what the next start of the program
// will find.
std::optional<double> stored_log_in(const player& someone) {
    return someone.ui().files.read_ini_number("0_options.ini", "facebook", "registered");
}

// Forgets the earlier calls first, so the count starts now and the call must be the only one that
// comes. A test that needs an earlier call has to look at it before this.
int frames_until_call(player& someone, const std::string& call) {
    someone.machine.social.calls.clear();
    const int frames = someone.wait_until([&] { return !someone.machine.social.calls.empty(); }, call);
    EXPECT_THAT(someone.machine.social.calls, ElementsAre(call));
    return frames;
}

// Runs its tests on both phone platforms, which have to behave alike here.
struct social : testing::TestWithParam<platform_type> {};

TEST_P(social, holds_the_menu_back_until_a_first_log_in_has_settled) {
    player ana{phone(GetParam(), -1)};
    ana.machine.social.login_status = "PROCESSING";
    await_dialog(ana, "Facebook");
    EXPECT_THAT(ana.machine.social.calls, ElementsAre("initialise"));
    ana.click("Log in");
    EXPECT_EQ(frames_until_call(ana, "log in public_profile"), 3);
    ana.wait(300);
    // While the log-in is undecided the screen stays empty: neither the menu nor an error may
    // appear, however long it takes.
    EXPECT_THAT(ana.texts(), IsEmpty());

    ana.machine.social.login_status = "AUTHORISED";
    // The status is looked at every 30 frames. The wait of 300 makes ten such rounds, so the
    // change is noticed at the end of the next one.
    EXPECT_EQ(ana.wait_until([&] { return stored_log_in(ana) == 1; }, "the log-in"), 30);
    ana.wait_for_main_menu();
}

TEST_P(social, tells_of_a_failed_log_in_and_takes_later_for_an_answer) {
    player ana{phone(GetParam(), -1)};
    for (const auto& [button, status] : {std::pair{"Log in", "DENIED"}, {"Retry", "FAILED"}}) {
        ana.machine.social.login_status = status;
        ana.click(button);
        // It takes 3 frames until the log-in is called and 30 more until its status is read, which
        // makes 33. Both kinds of failure lead to the same dialog.
        EXPECT_EQ(ana.wait_for("We haven't managed to connect to Facebook."), 33);
        EXPECT_EQ(stored_log_in(ana), 0);
    }
    ana.click("Later");
    ana.wait_for_main_menu();

    ana.restart_program();
    ana.wait_for_main_menu();
    // The second start initialises the network but does not log in, because the failure has left a
    // 0 in the file. Choosing "Later" did not bring back the first question either.
    EXPECT_THAT(ana.machine.social.calls,
                ElementsAre("initialise", "log in public_profile", "log in public_profile", "initialise"));
}

TEST_P(social, renews_a_stored_log_in_and_forgets_an_idle_one_without_a_word) {
    player ana{phone(GetParam(), 1)};
    ana.machine.social.login_status = "IDLE";
    ana.run_frame();
    EXPECT_EQ(frames_until_call(ana, "log in public_profile"), 30);
    // An idle status counts as no log-in. The 1 in the file becomes 0 at the first look, 30 frames
    // after the call, and the player is not told because he did not ask for this log-in.
    EXPECT_EQ(ana.wait_until([&] { return stored_log_in(ana) == 0; }, "the status"), 30);
    EXPECT_THAT(dialog_texts(ana), IsEmpty());
    ana.wait_for_main_menu();
    // The list was emptied by the count above, so the single call is the log-in itself and no
    // second try has followed.
    EXPECT_EQ(ana.machine.social.calls.size(), 1);
}

TEST_P(social, logs_out_before_it_logs_in_again) {
    player ana{phone(GetParam(), 1)};
    ana.click("Options");
    ana.click("Facebook");
    ana.click("Log in");
    // The log-out is called at once and the log-in 3 frames later. It has to be checked here, as
    // the next line clears the calls.
    EXPECT_EQ(ana.machine.social.calls.back(), "log out");
    EXPECT_EQ(frames_until_call(ana, "log in public_profile"), 3);
}

TEST_P(social, posts_the_new_row_of_the_ranking_even_if_it_is_not_shown) {
    player ana{phone(GetParam(), 0)};
    // Rank 0 stands for a ranking without a new row, and then the score is given as 0 too,
    // although the game ended with 920. Rank 8 is the last of the eight rows.
    for (const auto& [new_rank, description] :
         {std::pair{0, "Rank 0 with a score of 0"}, {8, "Rank 8 with a score of 920"}}) {
        ana.machine.http.server = always(ranking_reply(8, new_rank));
        finish_game(ana, 1, 920);
        ana.click("Ranking");
        ana.click("Facebook");
        // The stored number is 0 here, so the dialog for posting opens without a log-in before it.
        EXPECT_EQ(frames_until_call(ana, "dialog feed"), 3);
        EXPECT_EQ(ana.machine.social.dialog_fields,
                  (text_map{{"picture", "http://scores.test/picture.png"},
                            {"link", "http://scores.test/rankings"},
                            {"name", "Ana entered a new high score in Briskamot's world ranking!"},
                            {"description", description},
                            {"caption", "Try out Briskamot now on IOS, Android and Windows phone!"}}));
        EXPECT_TRUE(ana.can_click("Main Menu")) << "The longest ranking still fits on the screen";
    }
}

// The function gives the two runs readable names in place of 0 and 1. GoogleTest wants such names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(on, social, testing::Values(platform_type::ios, platform_type::android),
                         [](const auto& each) { return each.param == platform_type::ios ? "ios" : "android"; });

// Starts with the number 0, so no question about the log-in stands between the menu and the name
// entry.
struct android : testing::Test {
    void hear_of_player(const std::string& name) {
        ana.machine.games.social_replies.push_back({{"googleId", "77"}, {"googleName", name}});
    }

    player ana{phone(platform_type::android, 0)};
};

TEST_F(android, offers_the_game_service_s_player_name_in_the_name_entry) {
    hear_of_player("Zoé 77");
    // This reply has a name but no id, and so must not replace the one before it.
    ana.machine.games.social_replies.push_back({{"googleName", "Stranger"}});
    open_name_entry(ana, ui_text::create);
    ana.click("Validate");
    // Nothing was typed: the name sent to the server is the one that was offered, with its accent
    // and its space.
    EXPECT_EQ(ana.machine.http.sent.at(0).body, "Zoé 77");
}

TEST_F(android, shows_too_long_a_player_name_whole_but_does_not_take_it) {
    hear_of_player("Maximilian the 3rd");
    open_name_entry(ana, ui_text::create);
    EXPECT_THAT(read_dialog(ana), testing::Contains("Maximilian the 3rd"));
    // The name has 18 characters, and five less make 13, which is within the limit of 14. The
    // button still stays dead until a character is typed.
    for (int erased = 0; erased < 5; ++erased) ana.hit(key::backspace);
    EXPECT_FALSE(ana.can_click("Validate"));
    ana.type("E");
    EXPECT_TRUE(ana.can_click("Validate"));
}

TEST_F(android, lets_no_player_name_into_a_registration_that_has_begun) {
    open_name_entry(ana, ui_text::create);
    validate_name(ana, "Eve");
    // The empty name arrives while the request for Eve is under way, and the other one once its
    // failure is on the screen. The 5 frames give the program time to read it before the retry.
    hear_of_player("");
    await_dialog(ana, "Offline!");
    hear_of_player("Ana");
    ana.wait(5);
    ana.machine.http.server = real_server();
    ana.click("Retry");
    ana.wait_for_main_menu();
    EXPECT_TRUE(ana.sees("Welcome Eve!"));
    // Eve is the first name on the new server and so gets number 1, in the fifth slot, where the
    // name entry was opened.
    EXPECT_EQ(ana.account(5).number("DB_id"), 1);
}

TEST_F(android, shows_a_push_registration_and_no_other_push_reply) {
    // Of the three replies the first has failed and the second is of another kind. Only a 1
    // together with "register" leads to a message, and one frame is enough to go through them all.
    ana.machine.games.push_replies = {{0, "register", "failed"}, {1, "remote", "other"}, {1, "register", "abc"}};
    ana.run_frame();
    EXPECT_THAT(ana.machine.games.calls, ElementsAre("log in", "message Found reg_id=abc"));
}

} // namespace
} // namespace briskamot

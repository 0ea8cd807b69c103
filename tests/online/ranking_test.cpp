// Posting a finished game's score, and the world ranking that comes of it.
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Enough to win level 1, whereas the 10 points used for the defeat below are not.
constexpr int winning_score = 745;

// Plays a game to its end and presses Ranking, leaving the test to follow the dialogs from there.
// The default account is called Ana and already has a server id unless post_unregistered takes it
// away.
struct score_post : testing::Test {
    // The server script is installed before the game is played, so it also answers requests sent
    // before the score. No frame is run after the click, which lets a test count frames from the
    // moment of posting.
    void post(server_script server, int level = 1, int score = winning_score) {
        ana.machine.http.server = std::move(server);
        finish_game(ana, level, score);
        ana.click("Ranking");
    }

    void post_unregistered(server_script server) {
        ana.machine.files.change(account_file(1), {{"DB_id", 0}});
        post(std::move(server));
    }

    // The text must be on the screen at the time, as the result of find is dereferenced directly.
    rgb colour_of(const std::string& text) const { return ana.find(text)->style.colour; }
    double height_of(const std::string& text) const { return ana.find(text)->at.y; }

    player ana{device::with_account()};
};

TEST_F(score_post, shows_the_best_of_the_world_and_five_more_rows) {
    // Eight rows with the player in third place, scored 990, 980 and so on. The dialog has room
    // for the best row and the five after it, so ranks 7 and 8 do not appear.
    post(always(ranking_reply(8, 3)));
    EXPECT_THAT(dialog_texts(ana), ElementsAre("Please wait"));
    EXPECT_THAT(await_dialog(ana, "World Ranking"),
                ElementsAre("World Ranking", ana.text(ui_text::score_saved), "Best score Worldwide:", "Rank 1: P1",
                            "990", "Your score in the world rankings:", "Rank 2: P2", "980", "Rank 3: P3", "970",
                            "Rank 4: P4", "960", "Rank 5: P5", "950", "Rank 6: P6", "940", "Next level", "Restart",
                            "Main Menu"));
    // Cyan marks the player's own row, in both its name and its score.
    for (const char* text : {"Rank 3: P3", "970"}) EXPECT_EQ(colour_of(text), colour::cyan);
    for (const char* text : {"Rank 1: P1", "Rank 4: P4", "960"}) EXPECT_EQ(colour_of(text), colour::yellow);
    EXPECT_EQ(height_of("970"), height_of("Rank 3: P3"));
    EXPECT_EQ(height_of("Restart") - height_of("Next level"), 45);
    // Twice the usual distance of 45, which sets the main menu button apart from the two above it.
    EXPECT_EQ(height_of("Main Menu") - height_of("Restart"), 90);

    ana.wait(200); // The watchdog has nothing to say.
    ana.click("Next level");
    EXPECT_EQ(ana.state().level, 2);
}

TEST_F(score_post, shows_a_single_row_alone_and_no_next_level_after_a_defeat) {
    // Ten points lose the level, so there is no next one to offer. The only row is both the best
    // and the player's own, and is shown once, without the second heading.
    post(always(ranking_reply(1, 1)), 1, 10);
    EXPECT_THAT(await_dialog(ana, "World Ranking"), ElementsAre("World Ranking", testing::_, "Best score Worldwide:",
                                                                "Rank 1: P1", "990", "Restart", "Main Menu"));
    EXPECT_EQ(colour_of("990"), colour::cyan);
    ana.click("Restart");
    EXPECT_EQ(ana.state().level, 1);
    EXPECT_EQ(ana.state().v_score, 0);
}

TEST_F(score_post, that_fails_can_be_tried_again) {
    post(no_server());
    // With no server the dialog comes from the watchdog, 105 frames after the click.
    EXPECT_EQ(ana.wait_for("ERROR"), 105);
    EXPECT_THAT(read_dialog(ana), ElementsAre("ERROR", ana.text(ui_text::server_error_details), "Retry", "Next level",
                                              "Restart", "Main Menu", "Leave"));
    ana.machine.http.server = server_knowing({"Ana"});
    ana.click("Retry");
    EXPECT_THAT(await_dialog(ana, "World Ranking"), Contains("745"));
    ana.click("Main Menu");
    ana.wait_until([&] { return ana.ui().in_room(room::room_menu); }, "the menu");
    // The highscore belongs to the account and is kept whatever became of the post.
    EXPECT_EQ(ana.account().number("en_1010_1_highscore"), winning_score);
}

TEST_F(score_post, whose_answer_came_too_late_is_ranked_once_when_tried_again) {
    // Set by the first score request, so that the reply to the retry comes without delay.
    bool answered_late = false;
    post([server = server_knowing({"Ana"}), &answered_late](const sent_request& sent) {
        // The script handles the request before the delay is added, so the server already knows
        // the score when it is posted a second time. That is the case in which a score could be
        // ranked twice.
        auto reply = server(sent);
        // After the watchdog has given up, as from a server that stood still for five seconds.
        if (sent.path == "/b_score/new" && !std::exchange(answered_late, true)) reply->delay = 150;
        return reply;
    });
    EXPECT_THAT(await_dialog(ana, "ERROR"), Contains("Retry"));
    ana.click("Retry");
    // Both rows carry rank 1; the repeated post has not pushed the player down to a second place.
    EXPECT_THAT(await_dialog(ana, "World Ranking"),
                ElementsAre("World Ranking", ana.text(ui_text::score_saved), "Best score Worldwide:", "Rank 1: Ana",
                            "745", "Your score in the world rankings:", "Rank 1: Ana", "745", "Next level", "Restart",
                            "Main Menu"));
}

TEST_F(score_post, that_fails_after_the_last_level_offers_no_next_one) {
    // Level 10 is the last, so even a won game leads to no further level.
    post(no_server(), 10);
    EXPECT_THAT(await_dialog(ana, "ERROR"), Not(Contains("Next level")));
    ana.click("Leave");
    EXPECT_TRUE(ana.machine.system.ended);
}

TEST_F(score_post, fails_by_the_watchdog_without_rows_and_at_once_with_useless_ones) {
    // Without any row in a list the error waits for the watchdog at frame 105. Once the list holds
    // an unsound row, as in the last two cases, the error is there by frame 2, even if a sound row
    // precedes it.
    for (const auto& [body, frames] : {std::pair{R"({"entries":[]})", 105},
                                       {R"({"entries":{"scoreRank":1}})", 105},
                                       {"true", 105},
                                       {R"({"entries":[{"scoreRank":1}]})", 2},
                                       {R"({"entries":[{"scoreRank":1,"userName":"Max","scoreValue":9,"scoreNew":true},
                                                       {}]})",
                                        2}}) {
        post(always(body));
        ana.wait(2);
        // The waiting text disappears with the reply, long before the error dialog when the
        // watchdog has to raise it.
        EXPECT_FALSE(ana.sees("Please wait")) << body;
        // The two frames already run are added back: a watchdog error takes 103 more, an immediate
        // one takes none.
        EXPECT_EQ(2 + ana.wait_for("ERROR"), frames) << body;
    }
}

TEST_F(score_post, whose_game_is_gone_is_only_traced) {
    for (const bool answered : {false, true}) {
        post(always(R"({"entries":[]})"));
        ana.click(sprite::s_icon_restart);
        // Request ids count up from 1, so the number of requests sent is the id of the latest, the
        // score just posted.
        const auto id = static_cast<int>(ana.machine.http.sent.size());
        if (answered) ana.machine.http.on_their_way[id] = {ranking_reply(2, 2)};
        // Runs past the watchdog's 105 frames, so neither the late reply nor its absence may open
        // a dialog over the new game.
        for (int frame = 0; frame < 150; ++frame, ana.run_frame()) ASSERT_THAT(dialog_texts(ana), IsEmpty());
    }
    EXPECT_THAT(ana.machine.files.contents.at("httpResultData.ini"), testing::HasSubstr(ranking_reply(2, 2)));
}

TEST_F(score_post, registers_the_account_first_and_keeps_what_the_game_won) {
    // Max holds id 1 on this server, so the free name Ana gets 2. No click is needed between the
    // name check and the score.
    post_unregistered(server_knowing({"Max"}));
    EXPECT_THAT(await_dialog(ana, "World Ranking"), Contains("Rank 1: Ana"));
    EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection", "/user/checkName", "/user/new", "/b_score/new"));
    EXPECT_EQ(ana.account().number("DB_id"), 2);
    // The level won before the registration is still unlocked after it.
    EXPECT_EQ(ana.account().number("en_1010_current"), 2);
}

TEST_F(score_post, logs_in_first_under_a_name_that_is_taken) {
    post_unregistered(server_knowing({"Ana"}));
    ana.click("Change name");
    ana.click("Cancel");
    // Giving up the registration leads back to the result of the game, from where the ranking can
    // be asked for again.
    EXPECT_EQ(dialog_texts(ana).at(0), "VICTORY!!");
    ana.click("Ranking");
    ana.click("Use name");
    EXPECT_THAT(await_dialog(ana, "World Ranking"), Contains("745"));
}

TEST_F(score_post, tells_which_step_of_the_registration_failed) {
    // Here the connection check fails as well, which gives the dialog with the way to the main
    // menu. The two failures below get past it and offer Cancel instead.
    post_unregistered(no_server());
    EXPECT_THAT(await_dialog(ana, "ERROR"), Contains("Main Menu"));

    ana.machine.http.server = except_for("/user/checkName", no_server());
    ana.click("Retry");
    EXPECT_THAT(await_dialog(ana, "ERROR"), ElementsAre("ERROR", testing::_, "Retry", "Cancel"));

    // Now the name check passes and creating the account fails, which has a dialog of its own.
    ana.machine.http.server = except_for("/user/new", no_server());
    ana.click("Retry");
    EXPECT_THAT(await_dialog(ana, "Offline!"), ElementsAre("Offline!", testing::_, testing::_, "Retry", "Cancel"));

    ana.click("Cancel");
    EXPECT_EQ(dialog_texts(ana).at(0), "VICTORY!!");
    EXPECT_EQ(ana.account().number("en_1010_1_highscore"), winning_score);
}

} // namespace
} // namespace briskamot

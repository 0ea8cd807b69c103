// The menu registers an account that has been played offline.
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The account in slot 1 has been played without a server, and the menu tries to register it on its
// own. A test calls meet() first, to choose how the server will behave, and then reacts to the
// dialogs.
struct background_registration : testing::Test {
    void meet(server_script server) {
        // The script has to be in place before any frame runs, as the menu sends its first request
        // without being asked.
        ana.machine.http.server = std::move(server);
        ana.wait_until([&] { return !ana.machine.http.sent.empty(); }, "the connection check");
    }

    // Builds the expected file from a fresh copy of the starting state and changes two entries, so
    // a loss of progress or any stray entry fails the comparison. An id of 0 means that the
    // account is still not registered.
    void expect_nothing_changed_but(const std::string& name, int server_id) {
        key_value_map expected = played_offline().files.map(account_file(1));
        expected.set("name", name);
        expected.set("DB_id", server_id);
        EXPECT_EQ(ana.account(1), expected);
        EXPECT_EQ(ana.machine.files.map("account_list.json").text("account_1"), name);
    }

    player ana{played_offline()};
};

TEST_F(background_registration, gives_the_account_its_id_once_and_for_all) {
    meet(server_knowing({"Max"}));
    // The long wait gives a second registration time to show up: the list of paths below must hold
    // each request once.
    ana.wait(300);
    EXPECT_TRUE(ana.can_click("Play alone"));
    EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection", "/user/checkName", "/user/new"));
    // Max is number 1, so the newcomer becomes number 2.
    expect_nothing_changed_but("Ana", 2);
}

TEST_F(background_registration, asks_what_to_do_about_a_taken_name) {
    meet(server_knowing({"Max", "Eve", "Ana"}));
    EXPECT_THAT(await_dialog(ana, "Name already in use"),
                ElementsAre("Name already in use", ana.text(ui_text::name_in_use_details), "Use name", "Change name",
                            "Cancel"));
    ana.click("Use name");
    ana.wait_for_main_menu();
    // Using the name means logging in to what the server has: Ana is the third name there and no
    // fourth is added.
    expect_nothing_changed_but("Ana", 3);
}

TEST_F(background_registration, under_another_name_renames_the_account) {
    meet(server_knowing({"Ana"}));
    ana.click("Change name");
    validate_name(ana, "Anita");
    ana.wait_for("Welcome Anita!");
    // A new name is registered next to the old one and gets number 2. The slot and its progress
    // stay the same, and only the name changes in both files.
    expect_nothing_changed_but("Anita", 2);
}

TEST_F(background_registration, logs_in_when_validate_follows_no_choice_of_the_player) {
    // The server says that the name is taken when asked for it but does not know it when it comes
    // to logging in, which is how the dialog below is reached.
    meet(except_for("/user/checkName", always("true"), server_knowing({"Anita"})));
    ana.click("Use name");
    EXPECT_THAT(await_dialog(ana, "This name does not exist in our server"),
                ElementsAre(testing::_, "Register", "Back", "Cancel"));
    ana.click("Back");
    validate_name(ana, "Anita");
    ana.wait_for("Welcome Anita!");
    // The name that is validated next is logged in, not registered: Anita keeps number 1, which
    // she already had on the server.
    expect_nothing_changed_but("Anita", 1);
}

TEST_F(background_registration, tells_of_a_failed_name_check) {
    meet(except_for("/user/checkName", no_server()));
    EXPECT_THAT(await_dialog(ana, "ERROR"),
                ElementsAre("ERROR", ana.text(ui_text::server_error_details), "Retry", "Cancel"));
    ana.click("Retry");
    // The retry repeats the step that failed and does not start over with the connection check.
    EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection", "/user/checkName", "/user/checkName"));
    ana.click("Cancel");
    ana.click("Back");
    ana.wait_for_main_menu();
    expect_nothing_changed_but("Ana", 0);
}

TEST_F(background_registration, loses_nothing_when_it_fails_at_the_last_step) {
    meet(except_for("/user/new", no_server()));
    EXPECT_THAT(await_dialog(ana, "Offline!"), ElementsAre("Offline!", ana.text(ui_text::offline_details),
                                                           ana.text(ui_text::may_go_offline), "Retry", "Offline"));
    // The name was free and only the last request failed, yet neither the id nor anything else may
    // have been written by then.
    expect_nothing_changed_but("Ana", 0);
}

TEST_F(background_registration, leaves_a_dialog_alone_unless_the_server_answers) {
    meet(no_server());
    ana.click("Account");
    ana.wait(200);
    // The check has failed in the meantime. The player did not ask for it, so the open dialog
    // stays as it is.
    EXPECT_EQ(dialog_texts(ana).at(0), "Ana");

    ana.machine.http.server = always("true", 100);
    ana.click("Ana");
    // Selecting the account loads the menu anew, which sends another check. This time the answer
    // comes while the list of accounts is open again, and registration takes its place.
    ana.click("Select");
    ana.click("Account");
    await_dialog(ana, "Please wait");
    EXPECT_FALSE(ana.sees("Manage your accounts:"));
}

TEST_F(background_registration, heeds_only_the_last_of_two_checks) {
    meet(no_server());
    choose_account(ana, "Ana");
    // The server that says yes is there only for the click on "Select"; what is asked afterwards
    // meets no server.
    ana.machine.http.server = always("true", 90);
    ana.click("Select");
    ana.machine.http.server = no_server();
    ana.wait(300);
    // The list ends with connection checks, so the yes to an outdated one did not lead to a check
    // of the name.
    EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection", "/checkConnection", "/checkConnection"));
    EXPECT_THAT(dialog_texts(ana), IsEmpty());
}

TEST_F(background_registration, comes_to_nothing_once_another_slot_is_picked) {
    meet(always("true", 30));
    choose_account(ana, "Bob");
    ana.wait(200);
    EXPECT_EQ(dialog_texts(ana).at(0), "Welcome Bob");
    // The yes was meant for Ana's slot. Going on with it now would register whichever slot is
    // current, so it must stop here.
    EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection"));
}

TEST_F(background_registration, never_fails_into_another_slot) {
    // A reply without an id closes the dialog, so the menu is free until the watchdog fires.
    meet(except_for("/user/new", always("true")));
    await_dialog(ana, "Please wait");
    choose_account(ana, "Bob");
    ana.wait(200);
    EXPECT_EQ(dialog_texts(ana).at(0), "Welcome Bob");
    // When the registration of slot 1 finally fails, slot 2 is current. Its file must not be
    // written and its dialog must not be replaced.
    EXPECT_EQ(ana.account(2), played_offline().files.map(account_file(2)));
}

TEST(menu_check, ends_silently_once_a_game_has_started) {
    // Failure and success are both tried, since the first could bring up an error and the second
    // the registration.
    for (const server_script& server : {no_server(), always("true", 100)}) {
        device machine = played_offline();
        machine.http.server = server;
        player ana{machine};
        ana.start_level(1);
        // Looks at each frame, so a dialog that is there for a moment is caught too. The assertion
        // ends the test at the first one instead of reporting it again for the frames that follow.
        for (int frame = 0; frame < 150; ++frame, ana.run_frame()) ASSERT_THAT(dialog_texts(ana), IsEmpty());
        EXPECT_THAT(paths_asked(ana), ElementsAre("/checkConnection"));
    }
}

} // namespace
} // namespace briskamot

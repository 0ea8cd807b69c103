// Creating an account and logging in, from the name entry of an empty slot.
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;

/// On a Spanish device with two accounts, about to fill slot 5.
struct registration : testing::Test {
    // Leaves the program just after the name was validated. The language is written to the first
    // account before the restart, so that the program starts up in Spanish.
    void ask(ui_text operation, const std::string& name, server_script server) {
        eve.machine.files.change(account_file(1), {{"language_current", "es"}});
        eve.machine.http.server = std::move(server);
        eve.restart_program();
        open_name_entry(eve, operation);
        validate_name(eve, name);
    }

    // The list of accounts and the account's own file both hold the name and must agree. The
    // language shows that a new account takes over the one in use. A server_id of 0 stands for an
    // account that is still offline.
    void expect_account(const std::string& name, int server_id) {
        EXPECT_EQ(eve.machine.files.map("account_list.json").text("account_5"), name);
        EXPECT_EQ(eve.account(5).text("name"), name);
        EXPECT_EQ(eve.account(5).number("DB_id"), server_id);
        EXPECT_EQ(eve.account(5).text("language_current"), "es");
    }

    void await_welcome(const std::string& name) {
        eve.wait_for_main_menu();
        EXPECT_TRUE(eve.sees(eve.text(ui_text::welcome) + name + '!'));
    }

    player eve{shared_device()};
};

TEST_F(registration, of_a_free_name_ends_in_a_fresh_account_s_menu) {
    // The server gave id 1 to Max, so the next account gets 2.
    ask(ui_text::create, "Eve", server_knowing({"Max"}));
    await_welcome("Eve");
    expect_account("Eve", 2);
    EXPECT_EQ(eve.account(5).number("tuto"), 0);
    EXPECT_THAT(paths_asked(eve), ElementsAre("/user/checkName", "/user/new"));
}

TEST_F(registration, of_a_taken_name_goes_on_under_another) {
    ask(ui_text::create, "Max", server_knowing({"Max"}));
    eve.click(ui_text::change_name);
    // The entry still holds the refused name, so typing 2 makes it Max2.
    eve.type("2");
    eve.click(ui_text::validate);
    await_welcome("Max2");
    expect_account("Max2", 2);
}

TEST_F(registration, of_a_taken_name_can_be_given_up) {
    ask(ui_text::create, "Max", server_knowing({"Max"}));
    eve.click(ui_text::cancel);
    EXPECT_EQ(dialog_texts(eve).at(0), eve.text(ui_text::no_account_selected));
    EXPECT_EQ(eve.account(5).text("name"), "");
}

TEST_F(registration, by_logging_in_takes_the_name_as_the_server_has_it) {
    ask(ui_text::log_in, "max", always(R"({"userId":9,"userName":"Max"})"));
    await_welcome("Max");
    expect_account("Max", 9);
}

TEST_F(registration, by_logging_in_keeps_the_typed_name_if_the_server_gives_none) {
    // NEW is among the names that read_reply does not accept, so the reply counts as one with an
    // id and no name.
    ask(ui_text::log_in, "max", always(R"({"userId":9,"userName":"NEW"})"));
    await_welcome("max");
    expect_account("max", 9);
}

TEST_F(registration, is_offered_for_a_log_in_that_the_server_does_not_know) {
    ask(ui_text::log_in, "Eve", real_server());
    // Going back must leave the slot empty. Validating again then sends a second login, which is
    // why /user/login appears twice below.
    eve.click(ui_text::back);
    EXPECT_EQ(eve.account(5).text("name"), "");
    eve.click(ui_text::validate);
    // The failed login has already shown that the name is unknown, so /user/new follows with no
    // name check.
    eve.click(ui_text::register_name);
    await_welcome("Eve");
    expect_account("Eve", 1);
    EXPECT_THAT(paths_asked(eve), ElementsAre("/user/login", "/user/login", "/user/new"));
}

TEST_F(registration, takes_a_reply_after_104_frames) {
    // The last frame on which a reply still counts; the next test has the first on which it does
    // not.
    ask(ui_text::log_in, "Max", always(R"({"userId":9})", 104));
    await_welcome("Max");
    expect_account("Max", 9);
}

TEST_F(registration, ignores_a_reply_after_105_frames) {
    ask(ui_text::log_in, "Max", always(R"({"userId":9})", 105));
    EXPECT_EQ(eve.wait_for(ui_text::offline_title), 105);
    // The reply has arrived by now and must neither close the dialog nor give the account its id.
    eve.wait(10);
    EXPECT_TRUE(eve.sees(ui_text::offline_title));
    expect_account("Max", 0);
}

TEST_F(registration, takes_a_good_event_after_a_bad_one_of_the_same_request) {
    // The failed event does not end the request. Ten frames later it is still pending, well inside
    // the limit of 105, so a good reply to request 1 completes the login.
    ask(ui_text::log_in, "Max", no_server());
    eve.wait(10);
    eve.machine.http.on_their_way[1] = {R"({"userId":9})"};
    await_welcome("Max");
    expect_account("Max", 9);
}

TEST_F(registration, put_off_is_made_up_for_by_the_menu) {
    ask(ui_text::create, "Eve", no_server());
    // The account stays in slot 5 without a server id. After the restart the menu finds it so and
    // registers it without being asked.
    eve.click(ui_text::go_offline);
    eve.restart_program();
    eve.machine.http.server = real_server();
    eve.wait_until([&] { return eve.account(5).number("DB_id") != 0; }, "the registration");
    expect_account("Eve", 1);
    EXPECT_EQ(eve.ui().language.language, language_code::es);
}

// One way for a registration to fail: what the player chose, the request that goes wrong, and the
// reply that spoils it.
struct failure {
    ui_text operation;
    const char* path;
    scripted_reply reply;
};

struct failed_registration : registration, testing::WithParamInterface<failure> {};

TEST_P(failed_registration, keeps_the_account_offline_and_retries_the_request_that_failed) {
    const failure& what = GetParam();
    // A login needs a server that knows Eve, while creating her needs one on which the name is
    // free. This also decides the id at the end: 1 for a known Eve, 2 when she comes after Max.
    const server_script sound = server_knowing({what.operation == ui_text::log_in ? "Eve" : "Max"});
    ask(what.operation, "Eve",
        except_for(
            what.path, [&](const sent_request&) { return what.reply; }, sound));
    await_dialog(eve, eve.text(ui_text::offline_title));
    // The failure does not lose the account: it is saved under its name with id 0.
    expect_account("Eve", 0);

    eve.machine.http.server = sound;
    eve.click(ui_text::retry);
    EXPECT_THAT(dialog_texts(eve), ElementsAre(eve.text(ui_text::please_wait)));
    // Retry resumes at the failed step, so after a failed /user/new the name is not checked again.
    EXPECT_EQ(paths_asked(eve).back(), what.path);
    await_welcome("Eve");
    expect_account("Eve", what.operation == ui_text::log_in ? 1 : 2);
}

// Each reply has one flaw: a status other than 0 spoils even a good body, an id of 0 is readable
// but registers nobody, and an error outweighs the valid id 4 beside it.
const failure failures[] = {
    {ui_text::create, "/user/checkName", {.body = "false", .status = 7}},
    {ui_text::create, "/user/checkName", {"false\n"}},
    {ui_text::create, "/user/new", {R"({"userId":0})"}},
    {ui_text::create, "/user/new", {R"({"userId":4,"error":"full"})"}},
    {ui_text::create, "/user/new", {"true"}},
    {ui_text::log_in, "/user/login", {"<html>"}},
    {ui_text::log_in, "/user/login", {R"({"userName":"Eve"})"}},
    {ui_text::log_in, "/user/login", {R"({"userId":-4,"userName":"Eve"})"}},
};

// The index serves as the test name because the paths contain slashes, which GoogleTest does not
// allow there.
INSTANTIATE_TEST_SUITE_P(each, failed_registration, testing::ValuesIn(failures),
                         [](const auto& each) { return std::to_string(each.index); });

} // namespace
} // namespace briskamot

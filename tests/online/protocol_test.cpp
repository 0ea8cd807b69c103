/*
 * Pins down the wire format: the text that goes to the server, how a reply is judged, and what the
 * trace file keeps of it. The wire tests play a whole game through a scripted server and then
 * inspect the recorded requests, so their order is checked along with their bytes. The reply tests
 * call read_reply directly with hand-written bodies. The trace tests go through a started program
 * again, as the trace also depends on whether the request was still pending when its reply came.
 */
#include "online/protocol.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares the whole header map, so a missing or an additional header fails as surely as a changed
// one. Only the content type differs between requests.
void expect_request(const sent_request& sent, const char* path, const char* content_type, const char* body) {
    EXPECT_EQ(sent.path, path);
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.headers, (text_map{{"User-Agent", "Mozilla/5.0 (Windows NT 6.3; WOW64) AppleWebKit/537.36 (KHTML, "
                                                     "like Gecko) Chrome/47.0.2526.73 Safari/537.36"},
                                      {"Content-Type", content_type},
                                      {"Accept", "*/*"},
                                      {"Accept-Encoding", "gzip,deflate,sdch"},
                                      {"Accept-Language", "fr-FR,fr;q=0.8,en-US;q=0.6,en;q=0.4"}}));
}

TEST(wire, carries_the_five_requests_byte_for_byte) {
    player ana{device::with_account("Ana", "fr")};
    // With DB_id at 0 the account has no server id yet, which sends the ranking button through the
    // registration steps before the score.
    ana.machine.files.change(account_file(1), {{"DB_id", 0}});
    // The reply "true" means that the name is taken, which brings up the choice to use it. The
    // login then gets userId 0, which is not accepted as an account, so registering is offered
    // next.
    ana.machine.http.server = except_for("/user/checkName", always("true"), always(R"({"userId":0})"));
    finish_game(ana, 3, 745);
    ana.click(ui_text::ranking);
    ana.click(ui_text::use_name);
    ana.machine.http.server = always(R"({"userId":42})");
    ana.click(ui_text::register_name);
    // Gives the reply to /user/new time to arrive and the score request time to follow it.
    ana.wait(3);

    const auto& sent = ana.machine.http.sent;
    ASSERT_EQ(sent.size(), 5);
    expect_request(sent[0], "/checkConnection", "text/html", "TEST");
    expect_request(sent[1], "/user/checkName", "text/html", "Ana");
    expect_request(sent[2], "/user/login", "application/json", R"({"userName":"Ana"})");
    expect_request(sent[3], "/user/new", "application/json", R"({"userName":"Ana"})");
    // Level 3 and 745 come from finish_game, while 42 is the id just received for /user/new, so
    // the score must wait for that reply.
    expect_request(sent[4], "/b_score/new", "application/json",
                   R"({"user":{"userId":42,"userName":"Ana"},"mode":{"modeId":11,"modeName":"11"},)"
                   R"("level":{"levelId":3,"levelName":"3"},"scoreValue":745,"scoreL":"fr","scoreRank":0,)"
                   R"("scoreNew":true})");
}

TEST(wire, escapes_a_name_inside_json_and_nowhere_else) {
    // The name ends in a quote, a backslash and a line break. In JSON each of these becomes two
    // characters, while é stays as it is; the name check sends the name raw.
    const std::string name = "Zoé \"\\\n";
    player zoe{device::with_account(name)};
    zoe.machine.files.change(account_file(1), {{"DB_id", 0}});
    // Here "false" says that the name is free, so registration goes on without a further click and
    // there are four requests instead of five.
    zoe.machine.http.server = except_for("/user/checkName", always("false"), always(R"({"userId":7})"));
    finish_game(zoe, 1, 0);
    zoe.click(ui_text::ranking);
    zoe.wait(10);

    const auto& sent = zoe.machine.http.sent;
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[1].body, name);
    EXPECT_EQ(sent[2].body, R"({"userName":"Zoé \"\\\n"})");
    EXPECT_THAT(sent[3].body, HasSubstr(R"({"userId":7,"userName":"Zoé \"\\\n"})"));
}

TEST(reply, is_a_bare_truth_value_or_an_object_without_an_error) {
    // The last body shows that white space around an object is allowed and that an "error" counts
    // only at the top level, not inside a member.
    for (const char* body : {"true", "false", R"({"ok":0})", " {\"a\":{\"error\":1}}\n"}) {
        EXPECT_EQ(read_reply(body).error, std::nullopt) << body;
        EXPECT_EQ(read_reply(body).name_is_free, body == std::string_view{"false"}) << body;
    }
    // The bare words must match exactly, so one line break after false spoils it. An empty object
    // is refused too, although it is valid JSON.
    for (const char* body : {"", "{}", "[1]", "7", "false\n", " true", "\"false\"", "<html>", R"({"userId":1)"})
        EXPECT_EQ(read_reply(body).error, "undefined") << body;
    EXPECT_EQ(read_reply(R"({"userId":3,"error":"busy"})").error, "busy");
    EXPECT_EQ(read_reply(R"({"error":404})").error, "404");
    // Half a million open brackets must end in an error; a parser that recursed for each of them
    // could exhaust the stack.
    EXPECT_TRUE(read_reply(std::string(500'000, '[')).error);
}

TEST(reply, gives_only_an_id_and_a_name_that_an_account_can_bear) {
    const auto with = [](const std::string& key, const std::string& value) {
        return read_reply("{\"" + key + "\":" + value + '}');
    };
    EXPECT_EQ(with("userId", "0").userId, 0);
    EXPECT_EQ(with("userId", "42.0").userId, 42);
    // This is 2^53 + 1, which a double would round to 9007199254740992, so the id must not pass
    // through floating point.
    EXPECT_EQ(with("userId", "9007199254740993").userId, 9'007'199'254'740'993);
    // The last two are whole numbers but too large for a signed 64-bit id.
    for (const char* id : {"-1", "1.5", "\"42\"", "true", "null", "1e300", "18446744073709551615"})
        EXPECT_EQ(with("userId", id).userId, std::nullopt) << id;

    EXPECT_EQ(with("userName", R"("Zo\u00e9")").userName, "Zoé");
    for (const char* name : {"7", "null", R"("")", R"("NEW")", R"("noone")", R"("a\nb")"})
        EXPECT_EQ(with("userName", name).userName, std::nullopt) << name;
}

TEST(reply, loses_only_the_ranking_rows_that_are_unsound) {
    // The second row lacks scoreNew, the third has its rank as text, the fourth has no name, and
    // two entries are no objects, which leaves ranks 1 and 6. The literal is split because a raw
    // string would not turn \xE9 into a byte. That lone byte is invalid UTF-8 and comes out as
    // U+FFFD, and the line break after it as a space.
    const auto entries = read_reply(R"({"entries":[
        {"scoreRank":1.0,"userName":"Max","scoreValue":1250.0,"scoreNew":false},
        {"scoreRank":2,"userName":"Eve","scoreValue":900},
        {"scoreRank":"3","userName":"Eve","scoreValue":800,"scoreNew":false},
        {"scoreRank":4,"userName":null,"scoreValue":700,"scoreNew":false}, null, 5,
        {"scoreRank":6,"userName":"Zo)"
                                    "\xE9"
                                    R"(\n","scoreValue":600,"scoreNew":true}]})")
                             .entries;
    ASSERT_TRUE(entries && entries->usable);
    EXPECT_THAT(entries->rows,
                ElementsAre(ranking_row{"1", "Max", "1250"}, ranking_row{"6", "Zo\uFFFD ", "600", true}));
}

/// The trace file after the menu's connection check has met this reply.
std::string trace_of(const scripted_reply& reply, const std::string& earlier = "") {
    device machine = played_offline();
    machine.files.contents["httpResultData.ini"] = earlier;
    // Other requests get their answer only after 1000 frames, so that no later reply overwrites
    // the trace under test.
    machine.http.server = except_for(
        "/checkConnection", [&](const sent_request&) { return reply; }, always("", 1000));
    player ana{machine};
    ana.wait_for_main_menu();
    ana.wait(reply.delay);
    return ana.machine.files.contents.at("httpResultData.ini");
}

TEST(trace_file, tells_of_the_last_reply_with_each_value_on_one_line) {
    const std::string head = "[RESULT]\nrequest=CHECK_CONNECTION\nid=1\n";
    EXPECT_EQ(trace_of({R"({"ok":1})"}), head + "status=0\nstring={\"ok\":1}\nerror=No Error\n");
    // The error line is drawn from the body alone: status 7 is recorded, yet the error stays "No
    // Error".
    EXPECT_EQ(trace_of({.body = "true", .status = 7}), head + "status=7\nstring=true\nerror=No Error\n");
    EXPECT_EQ(trace_of({"{}"}), head + "status=0\nstring={}\nerror=undefined\n");
    // Both \r and \n turn into a space, so a reply cannot start a section or a key of its own in
    // the file.
    EXPECT_EQ(trace_of({"x\r\n[OTHER]\nid=9"}), head + "status=0\nstring=x  [OTHER] id=9\nerror=undefined\n");
    EXPECT_THAT(trace_of({R"({"error":"a\nid=9"})"}), testing::EndsWith("\nerror=a id=9\n"));
}

TEST(trace_file, keeps_its_error_when_the_reply_is_not_the_pending_one) {
    // A delay of 110 frames lies beyond the 105 after which a request is given up. The late reply
    // still replaces the request, id, status and string, but leaves the error that was there.
    const std::string trace = trace_of({.body = "true", .delay = 110}, "[RESULT]\nerror=earlier\n");
    EXPECT_THAT(trace, HasSubstr("\nerror=earlier\n"));
    EXPECT_THAT(trace, HasSubstr("\nrequest=CHECK_CONNECTION\nid=1\nstatus=0\nstring=true\n"));
}

} // namespace
} // namespace briskamot

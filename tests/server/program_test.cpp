#include "connection.h"
#include "flood.h"
#include "program.h"
#include "server/request_head.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <list>

namespace briskamot::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Behind a proxy, every connection comes from the proxy's address.
struct program_behind_a_proxy : program {
    program_behind_a_proxy() : program{{BRISKAMOT_SERVER_PROGRAM, "--per-address", "1000"}} {}
};

TEST_F(program, an_answered_score_survives_being_killed) {
    post_score(700);
    EXPECT_EQ(process->exit_code(SIGKILL), std::nullopt);

    start();
    EXPECT_EQ(rows_of(post_score(650)), "1 Ana 700, 1 Ana 700, 2 Ana 650*");
    EXPECT_THAT(exchange(head("GET /rankings", "Accept: */*")),
                AllOf(HasSubstr("Content-Type: text/html; charset=utf-8"), HasSubstr("650")));
}

TEST_F(program, a_post_retried_across_a_restart_is_stored_once) {
    const auto first = rows_of(post_score(700));
    EXPECT_EQ(process->exit_code(SIGKILL), std::nullopt);

    start();
    EXPECT_EQ(rows_of(post_score(700)), first);
    EXPECT_EQ(rows_of(post_score(650)), "1 Ana 700, 1 Ana 700, 2 Ana 650*");
}

TEST_F(program, sends_the_rankings_page_while_a_post_waits_for_the_database) {
    post_score(700);
    // Another program's write holds the server's back, until it is done or for two seconds at most.
    database writer{file};
    writer.run("BEGIN IMMEDIATE");
    const auto score = score_object(ana, 650);
    const connection poster{port};
    poster.send(head("POST /b_score/new", fmt::format("Content-Length: {}", score.size())) + score);
    EXPECT_FALSE(poster.is_over_within(std::chrono::milliseconds{200}));

    EXPECT_THAT(exchange(head("GET /rankings", "Accept: */*")), HasSubstr("<td>700\n"));
    EXPECT_FALSE(poster.is_over_within(std::chrono::milliseconds{0})) << "the page waited for the post";
    writer.run("COMMIT");
    const auto posted = poster.receive();
    EXPECT_EQ(rows_of(posted.substr(posted.find("\r\n\r\n") + 4)), "1 Ana 700, 1 Ana 700, 2 Ana 650*");
}

TEST_F(program, sigterm_ends_it_cleanly_even_in_the_middle_of_a_request) {
    const connection unfinished{port};
    unfinished.send(head("POST /user/new", "Content-Length: 100") + "{");
    post_score(700);
    EXPECT_TRUE(std::filesystem::exists(file + "-wal"));

    EXPECT_EQ(process->exit_code(SIGTERM), 0);
    EXPECT_EQ(process->next_line(), "");
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
}

TEST_F(program, a_start_that_fails_says_why_in_one_line) {
    std::ofstream{folder + "/notes.txt"} << "These are notes, and not a database.";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--database", file, "--port", std::to_string(port)}, "Address already in use"},
        {{"--database", folder + "/missing/scores.db", "--port", "0"}, "missing/scores.db: unable to open"},
        {{"--database", folder + "/notes.txt", "--port", "0"}, "notes.txt: file is not a database"},
        {{"--database", file, "--bind", "nowhere"}, "nowhere: not an IP address"},
        {{"--database", file, "--port", "65536"}, "--port must be a number"},
        {{"--database", file, "--port", "80x"}, "--port must be a number"},
        {{"--database", file, "--port"}, "--port needs a value"},
        {{"--database", file, "--per-address", "0"}, "--per-address must be a number from 1 to 4294967295"},
        {{"--database", file, "--request-seconds", "-1"}, "--request-seconds must be a number from 1"},
        {{"--database", file, "--ipv6-prefix", "129"}, "--ipv6-prefix must be a number from 1 to 128"},
        {{"--database", file, "--ipv6-site-prefix", "0"}, "--ipv6-site-prefix must be a number from 1 to 128"},
        {{"--database", file, "--ipv6-home-prefix", "72"},
         "the IPv6 prefixes must nest: --ipv6-site-prefix 48 <= --ipv6-home-prefix 72 <= --ipv6-prefix 64"},
        {{"--database", file, "--trusted-proxy", "proxy.example"}, "--trusted-proxy must be an IPv4 or IPv6 address"},
        {{"--port", "0"}, "--database FILE is required"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const auto& [arguments, reason] : cases) {
        child_process failing{BRISKAMOT_SERVER_PROGRAM, arguments};
        ASSERT_THAT(failing.next_line(), AllOf(StartsWith("briskamot-server: "), HasSubstr(reason)));
        EXPECT_EQ(failing.next_line(), "");
        EXPECT_EQ(failing.exit_code(), 1);
    }
}

TEST(program_help, shows_the_usage_and_succeeds) {
    child_process help{BRISKAMOT_SERVER_PROGRAM, {"--help"}};
    EXPECT_THAT(help.next_line(), StartsWith("Usage: briskamot-server"));
    EXPECT_THAT(help.last_words(), AllOf(HasSubstr("--per-address N"), HasSubstr("--request-seconds N"),
                                         HasSubstr("--ipv6-home-prefix N"), HasSubstr("--ipv6-site-prefix N")));
    EXPECT_EQ(help.exit_code(), 0);
}

TEST_F(program_behind_a_proxy, idle_and_stalled_connections_hold_nobody_up) {
    std::list<connection> waiting;
    for (int i = 0; i < 200; ++i) {
        waiting.emplace_back(port);
        waiting.emplace_back(port).send("POST /user/check");
        waiting.emplace_back(port).send(head("POST /user/checkName", "Content-Length: 3") + "A");
    }
    EXPECT_EQ(rows_of(post_score(700)), "1 Ana 700*, 1 Ana 700*");

    waiting.back().send("na");
    EXPECT_THAT(waiting.back().receive(), testing::EndsWith("\r\n\r\ntrue"));
}

TEST_F(program_behind_a_proxy, exactly_128_requests_at_once_are_all_answered) {
    std::list<connection> clients;
    for (int i = 0; i < 128; ++i) clients.emplace_back(port);
    // Connections are accepted in order, so once this is answered the server has them all.
    post("/checkConnection", "TEST");

    process->freeze([&] {
        for (const auto& client : clients) client.send(head("POST /checkConnection", "Content-Length: 4") + "TEST");
    });
    for (const auto& client : clients) EXPECT_THAT(client.receive(), StartsWith("HTTP/1.1 200"));
}

TEST_F(program, one_host_that_floods_it_holds_nobody_else_up) {
    const flood hostile{port, "127.0.0.2", 3000, 200};
    for (int score = 0; score < 36; ++score) {
        EXPECT_THAT(rows_of(post_score(score)), HasSubstr(fmt::format(" {}*", score)));
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
}

struct program_with_little_room : program {
    program_with_little_room()
        : program{{"prlimit", "--nofile=200:200", BRISKAMOT_SERVER_PROGRAM, "--per-address", "3"}} {}
};

TEST_F(program_with_little_room, a_connection_past_its_hosts_limit_is_turned_away_and_one_past_all_makes_room) {
    std::list<connection> crowded;
    for (int i = 0; i < 3; ++i) crowded.emplace_back(port, "127.0.0.2");
    EXPECT_THAT(connection(port, "127.0.0.2").receive(), is_refusal(503));
    EXPECT_EQ(post("/user/checkName", "Ana"), "true");

    // Of its 200 files, the server keeps 64 for itself. Past what is left, the oldest connection of the host that holds
    // the most gives its place.
    std::list<connection> held;
    for (int i = 0; i < 200 - 64 - 3; ++i) held.emplace_back(port, fmt::format("127.0.1.{}", i).c_str());
    EXPECT_EQ(post("/user/checkName", "Ana"), "true");
    EXPECT_THAT(crowded.front().receive(), is_refusal(503));
    for (int i = 0; i < 100; ++i) held.emplace_back(port, fmt::format("127.0.2.{}", i).c_str());
    EXPECT_EQ(post("/user/checkName", "Ana"), "true");

    held.clear();
    const auto answered = [&] {
        try {
            return post("/user/checkName", "Ana") == "true";
        } catch (const std::exception&) {
            return false;
        }
    };
    for (int tries = 0; tries < 100 && !answered(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds{50});
    EXPECT_TRUE(answered());
}

struct program_in_a_hurry : program {
    program_in_a_hurry() : program{{BRISKAMOT_SERVER_PROGRAM, "--request-seconds", "2"}} {}
};

TEST_F(program_in_a_hurry, a_request_that_trickles_in_is_cut_off) {
    const connection trickling{port};
    const auto slow = fmt::format("POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: {:a<200}", "");
    std::size_t sent = 0;
    for (; sent < slow.size() && !trickling.is_closed_within(std::chrono::milliseconds{100}); ++sent) {
        trickling.send(slow.substr(sent, 1));
        EXPECT_EQ(post("/user/checkName", "Ana"), "true");
    }
    EXPECT_LT(sent, slow.size());
    EXPECT_GE(sent, 10) << "cut off long before its time";
}

TEST_F(program, a_malformed_request_gets_an_error_object) {
    constexpr std::string_view checks = "POST /user/checkName HTTP/1.1";
    const std::pair<std::string, int> malformed[] = {
        {"GARBAGE\r\n\r\n", 400},
        {check_ana("POST /user/checkName HTTP/2.0", ""), 505},
        {check_ana("POST /user/checkName", ""), 400},
        {check_ana("POST /user/checkName HTTP/1.1 x", ""), 400},
        {check_ana(checks, "No colon here\r\n"), 400},
        {check_ana(checks, "Content-Length : 3\r\n"), 400},
        {check_ana(checks, "Content-Length: abc\r\n"), 400},
        {check_ana(checks, "Content-Length: 4\r\n"), 400},
        {check_ana(checks, "Content-Length: 99999999999999999999\r\n"), 413},
        {check_ana_with_head_of(largest_head + 1), 431},
        {check_ana_with_head_of(3 * largest_head), 431},
        {check_ana_in_chunks("3\r\nAna!\r\n0\r\n\r\n"), 400},
        {check_ana_in_chunks("3 \r\nAna\r\n0\r\n\r\n"), 400},
        {check_ana_in_chunks(chunk("Ana") + "0x0\r\n\r\n"), 400},
        {check_ana_in_chunks(chunk("Ana") + "0\r\nNo colon here\r\n\r\n"), 400},
        {check_ana_in_chunks("10000000000000000\r\nAna\r\n0\r\n\r\n"), 413},
        {check_ana_in_chunks(chunk("Ana") + chunk(""), "gzip"), 400},
        // A folded line is glued to the header's name by the library, where nothing else would look for it.
        {check_ana(checks, "Connection: close\r\nX-Folded: a\r\n b\r\n"), 400},
    };
    for (const auto& [request, status] : malformed) EXPECT_THAT(exchange(request), is_refusal(status)) << request;

    const std::string sound[] = {
        check_ana("POST /user/checkName HTTP/1.0", ""),
        "\r\n" + check_ana(checks, "Connection: close\r\n"),
        "POST /user/checkName HTTP/1.1\nHost: test\nConnection: close\nContent-Length: 3\n\nAna",
        check_ana(checks, "Connection: close\r\nContent-Length: 03\r\n"),
        check_ana_with_head_of(largest_head),
        check_ana_in_chunks(chunk("A") + chunk("na") + chunk("")),
        check_ana_in_chunks("03;x=y\nAna\n0\nX-Trailer: 1\n\n", "Chunked"),
        // The reply closes the connection, so the second request is never read.
        check_ana(checks, "") + check_ana("POST /user/checkName HTTP/2.0", ""),
    };
    for (const auto& request : sound) EXPECT_THAT(exchange(request), testing::EndsWith("\r\n\r\ntrue")) << request;

    // Framing that runs past what is looked at is refused, so the library reads none that the screen did not.
    std::string one_byte_chunks;
    for (std::size_t i = 0; i < largest_body; ++i) one_byte_chunks += chunk("a");
    EXPECT_THAT(exchange(check_ana_in_chunks(one_byte_chunks + chunk(""))), is_refusal(413));
}

TEST_F(program, a_big_body_is_refused_without_being_held) {
    EXPECT_EQ(post("/user/checkName", std::string(4096, 'a')), "false");
    EXPECT_THAT(exchange(head("POST /user/new", "Content-Length: 4097")), is_refusal(413));

    const auto memory_before = process->peak_memory_kb();
    const connection client{port};
    client.send(head("POST /user/new", "Transfer-Encoding: chunked") + chunk(name_object("Bob")));
    const auto megabyte = chunk(std::string(1 << 20, ' '));
    for (int i = 0; i < 64; ++i) client.send(megabyte);
    client.send(chunk(""));
    EXPECT_THAT(client.receive(), is_refusal(413));
    EXPECT_LT(process->peak_memory_kb() - memory_before, 16 * 1024);
    EXPECT_EQ(post("/user/checkName", "Bob"), "false");
}

TEST_F(program, a_score_that_cannot_be_stored_is_an_error_and_leaves_no_trace) {
    database meddler{file};
    meddler.run_script("CREATE TRIGGER jam BEFORE INSERT ON block_counts BEGIN SELECT raise(FAIL, 'jammed'); END");
    EXPECT_EQ(post_score(700), R"({"error":"the server failed"})");
    EXPECT_THAT(process->next_line(), HasSubstr("jammed"));

    meddler.run_script("DROP TRIGGER jam");
    EXPECT_EQ(rows_of(post_score(650)), "1 Ana 650*, 1 Ana 650*");
}

} // namespace
} // namespace briskamot::server

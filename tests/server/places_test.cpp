#include "connection.h"
#include "program.h"
#include "server/host_places.h"

#include <list>
#include <thread>

namespace briskamot::server {
namespace {

client host_named(std::string_view address) {
    return client_of(parse_ip_address(address).value(), {});
}

TEST(host_places, the_first_of_the_longest_line_gives_way_and_one_being_answered_never_does) {
    const auto a = host_named("192.0.2.1");
    const auto b = host_named("192.0.2.2");
    host_places places{3, 5};
    auto a1 = places.take(a, 1);
    auto a2 = places.take(a, 2);
    auto a3 = places.take(a, 3);
    auto b4 = places.take(b, 4);
    EXPECT_FALSE(places.has_room_for(a));
    EXPECT_TRUE(places.has_room_for(b));
    EXPECT_FALSE(places.are_all_taken());
    EXPECT_EQ(places.next_to_give_way(), 1);

    places.keep(a1);
    EXPECT_EQ(places.next_to_give_way(), 2);
    places.give_back(a2);
    places.keep(a3);
    EXPECT_EQ(places.next_to_give_way(), 4);
    EXPECT_TRUE(places.has_room_for(a));

    auto b5 = places.take(b, 5);
    auto a6 = places.take(a, 6);
    EXPECT_TRUE(places.are_all_taken());
    EXPECT_EQ(places.next_to_give_way(), 4);
    places.keep(b4);
    places.keep(b5);
    places.keep(a6);
    EXPECT_EQ(places.next_to_give_way(), std::nullopt);
}

TEST(host_places, of_lines_as_long_the_one_whose_first_came_first_gives_way) {
    const auto a = host_named("192.0.2.1");
    const auto b = host_named("192.0.2.2");
    const auto c = host_named("192.0.2.3");
    host_places places{3, 10};
    auto a1 = places.take(a, 1);
    auto b2 = places.take(b, 2);
    auto b3 = places.take(b, 3);
    places.take(a, 4);
    EXPECT_EQ(places.next_to_give_way(), 1);
    places.keep(a1);
    EXPECT_EQ(places.next_to_give_way(), 2);
    places.take(a, 5);
    EXPECT_EQ(places.next_to_give_way(), 2);
    places.give_back(b2);
    EXPECT_EQ(places.next_to_give_way(), 4);

    // A connection that moves to another host keeps its turn, and so stands before those that came after it.
    const auto came = b3.came();
    places.give_back(b3);
    auto c3 = places.take(c, 3, came);
    places.take(c, 6);
    EXPECT_EQ(places.next_to_give_way(), 3);
    places.keep(c3);
    EXPECT_EQ(places.next_to_give_way(), 4);
}

TEST(host_places, at_the_cap_hosts_of_one_connection_each_give_way_in_the_order_they_came) {
    host_places places{4, 10};
    std::list<host_places::place> taken;
    for (int i = 0; i < 10; ++i) taken.push_back(places.take(host_named(fmt::format("192.0.2.{}", 1 + i)), i));
    for (int newcomer = 10; newcomer < 30; ++newcomer) {
        ASSERT_TRUE(places.are_all_taken());
        EXPECT_EQ(places.next_to_give_way(), newcomer - 10);
        places.give_back(taken.front());
        taken.pop_front();
        taken.push_back(places.take(host_named(fmt::format("198.51.100.{}", newcomer)), newcomer));
    }
}

/// A /64 of the site 2001:db8:1::/48, whose homes are its /56s.
client in_home(int home, int machine) {
    return host_named(fmt::format("2001:db8:1:{:x}{:02x}::1", home, machine));
}

TEST(host_places, a_home_holds_an_eighth_of_the_places_and_a_site_a_quarter_but_never_fewer_than_a_host) {
    const struct {
        unsigned per_host, total, home, site;
    } cases[] = {{2, 32, 4, 8}, {32, 2048, 256, 512}, {32, 64, 32, 32}, {3, 5, 3, 3}};
    for (const auto& [per_host, total, home, site] : cases) {
        SCOPED_TRACE(fmt::format("{} for a host and {} in all", per_host, total));
        host_places places{per_host, total};
        int socket = 0;
        const auto fill = [&](int home_number) {
            unsigned held = 0;
            for (int machine = 0; machine < 256; ++machine)
                for (; places.has_room_for(in_home(home_number, machine)); ++held)
                    places.take(in_home(home_number, machine), socket++);
            return held;
        };
        EXPECT_EQ(fill(0), home);
        unsigned in_the_site = home;
        for (int other = 1; other < 5; ++other) in_the_site += fill(other);
        EXPECT_EQ(in_the_site, site);
        EXPECT_TRUE(places.has_room_for(host_named("2001:db8:2::1"))) << "another site has room of its own";
        EXPECT_TRUE(places.has_room_for(host_named("192.0.2.1")));
    }
}

TEST(host_places, a_home_and_a_site_are_lines_of_their_own_at_the_cap) {
    host_places places{4, 64};
    std::vector<host_places::place> ipv4;
    for (int socket = 1; socket <= 4; ++socket) ipv4.push_back(places.take(host_named("192.0.2.1"), socket));
    std::vector<host_places::place> home;
    for (int machine = 0; machine < 6; ++machine) home.push_back(places.take(in_home(0, machine), 5 + machine));
    EXPECT_EQ(places.next_to_give_way(), 5) << "six /64s of one home are a longer line than a host's four";
    places.give_back(home[0]);
    EXPECT_EQ(places.next_to_give_way(), 6);
    places.keep(home[1]);
    places.keep(home[2]);
    EXPECT_EQ(places.next_to_give_way(), 1) << "the host's four are longer than the home's three";
    home.push_back(places.take(in_home(0, 6), 11));
    EXPECT_EQ(places.next_to_give_way(), 1) << "of two lines of four, the one whose first came first";
    places.give_back(ipv4[0]);
    EXPECT_EQ(places.next_to_give_way(), 8);

    // The site's line holds those of both its homes, in the order they came.
    places.take(in_home(1, 0), 12);
    places.take(in_home(1, 1), 13);
    EXPECT_EQ(places.next_to_give_way(), 8);
    for (auto* answered : {&home[3], &home[4]}) places.keep(*answered);
    EXPECT_EQ(places.next_to_give_way(), 10) << "the site's four, which no home holds alone";
}

/// A request whose head has come, and whose body has not.
struct unfinished_check : connection {
    explicit unfinished_check(int port, const char* source = "127.0.0.1", std::string_view headers = "")
        : connection{port, source} {
        send(fmt::format("POST /user/checkName HTTP/1.1\r\nHost: test\r\n{}Content-Length: 3\r\n\r\nA", headers));
    }
    std::string finish() const {
        send("na");
        return receive();
    }
};

/// Until the screen has handed the requests that came whole to the library.
void let_the_screen_look() {
    std::this_thread::sleep_for(std::chrono::milliseconds{200});
}

struct program_with_four_places : program {
    program_with_four_places() : program{{BRISKAMOT_SERVER_PROGRAM, "--max-connections", "4"}} {}
};

TEST_F(program_with_four_places, keeps_the_places_of_requests_being_answered) {
    // Another program's write holds the posts back while they are answered, for two seconds at most.
    database writer{file};
    writer.run("BEGIN IMMEDIATE");
    std::list<connection> answered;
    for (int i = 0; i < 4; ++i) {
        const auto score = score_object(ana, 100 + i);
        answered.emplace_back(port, fmt::format("127.0.0.{}", 2 + i).c_str())
            .send(head("POST /b_score/new", fmt::format("Content-Length: {}", score.size())) + score);
    }
    let_the_screen_look();
    EXPECT_THAT(connection(port).receive(), is_refusal(503));
    writer.run("COMMIT");
    for (const auto& request : answered) EXPECT_THAT(request.receive(), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(program_with_four_places, lets_a_request_whose_body_has_not_come_give_way) {
    std::list<unfinished_check> waiting;
    for (int i = 0; i < 4; ++i) waiting.emplace_back(port, fmt::format("127.0.0.{}", 2 + i).c_str());
    let_the_screen_look();
    EXPECT_EQ(post("/user/checkName", "Ana"), "true");
    EXPECT_THAT(waiting.front().receive(), is_refusal(503));
    for (auto request = std::next(waiting.begin()); request != waiting.end(); ++request)
        EXPECT_THAT(request->finish(), testing::EndsWith("\r\n\r\ntrue"));
}

struct program_with_300_places : program {
    program_with_300_places() : program{{BRISKAMOT_SERVER_PROGRAM, "--max-connections", "300"}} {}
};

TEST_F(program_with_300_places, keeps_the_place_of_a_request_that_has_come_whole_though_it_has_not_been_read) {
    std::list<unfinished_check> waiting;
    for (int i = 0; i < 300; ++i) waiting.emplace_back(port, fmt::format("127.0.1.{}", i / 30).c_str());
    let_the_screen_look();
    // More come whole at once than the screen reads in a turn, the oldest last, so that those are still unread when the
    // newcomer asks for a place.
    std::optional<connection> newcomer;
    process->freeze([&] {
        for (auto request = waiting.rbegin(); request != waiting.rend(); ++request) request->send("na");
        newcomer.emplace(port);
        newcomer->send(check_ana("POST /user/checkName HTTP/1.1", ""));
    });
    for (const auto& request : waiting) EXPECT_THAT(request.receive(), testing::EndsWith("\r\n\r\ntrue"));
    EXPECT_THAT(newcomer->receive(), testing::AnyOf(testing::EndsWith("\r\n\r\ntrue"), is_refusal(503)));
}

struct program_behind_a_trusted_proxy : program {
    program_behind_a_trusted_proxy()
        : program{{BRISKAMOT_SERVER_PROGRAM, "--trusted-proxy", "127.0.0.2", "--per-address", "2"}} {}
};

TEST_F(program_behind_a_trusted_proxy, counts_each_client_that_the_proxy_names) {
    const auto for_client = [](std::string_view client) { return fmt::format("X-Forwarded-For: {}\r\n", client); };
    std::list<unfinished_check> held;
    for (int i = 0; i < 2; ++i) held.emplace_back(port, "127.0.0.2", for_client("198.51.100.4"));
    held.emplace_back(port, "127.0.0.2", for_client("198.51.100.5"));
    let_the_screen_look();
    EXPECT_THAT(unfinished_check(port, "127.0.0.2", for_client("203.0.113.9, 198.51.100.4")).receive(),
                is_refusal(503));
    // The header is only believed from the proxy.
    for (int i = 0; i < 2; ++i) held.emplace_back(port, "127.0.0.3", for_client("198.51.100.5"));
    let_the_screen_look();
    EXPECT_THAT(unfinished_check(port, "127.0.0.3").receive(), is_refusal(503));
    for (const auto& request : held) EXPECT_THAT(request.finish(), testing::EndsWith("\r\n\r\ntrue"));
}

} // namespace
} // namespace briskamot::server

// Attacks from other hosts, each while a player posts scores: every post must be answered, and soon.
#include "connection.h"
#include "flood.h"
#include "player.h"
#include "program.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace briskamot::server {
namespace {

using namespace std::chrono_literals;

/// The player posts from a host of its own, beside each attack.
constexpr int posts = 40;

std::chrono::microseconds slowest(const std::vector<std::chrono::microseconds>& times) {
    return *std::ranges::max_element(times);
}

/// Such as 127.1.0.1, 127.1.0.2... for "127.1.0.{}".
std::vector<std::string> addresses(std::string_view pattern, int count) {
    std::vector<std::string> all;
    for (int i = 1; i <= count; ++i) all.push_back(fmt::format(fmt::runtime(pattern), i));
    return all;
}

/// A network of the test's own, for this thread and the threads and processes that it starts from now on, and gone at
/// its end. On its loopback device, besides 127.0.0.0/8, the player has 2001:db8:1::7, and any address of
/// 2001:db8:2::/64, one host, may be a source; so may any of 2001:db8:5:100::/56, one home's 256 hosts, and of
/// 2001:db8:1000::/36, 4,096 allocations of a /48 each.
class private_network {
public:
    private_network() : home_{open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)} {
        if (home_ < 0 || unshare(CLONE_NEWNET) != 0) {
            failure_ = fmt::format("this test makes a network of its own, which needs root: {}", std::strerror(errno));
            return;
        }
        run_ip({"link", "set", "lo", "up"});
        run_ip({"-6", "address", "add", "2001:db8:1::7/64", "dev", "lo"});
        run_ip({"-6", "route", "add", "local", "2001:db8:2::/64", "dev", "lo"});
        run_ip({"-6", "route", "add", "local", "2001:db8:5:100::/56", "dev", "lo"});
        run_ip({"-6", "route", "add", "local", "2001:db8:1000::/36", "dev", "lo"});
    }
    private_network(const private_network&) = delete;

    ~private_network() {
        if (home_ < 0) return;
        setns(home_, CLONE_NEWNET);
        close(home_);
    }

    bool is_made() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    static void run_ip(const std::vector<std::string>& arguments) {
        child_process ip{"ip", arguments};
        const auto said = ip.last_words();
        if (ip.exit_code() != 0) throw std::runtime_error{fmt::format("ip {}: {}", fmt::join(arguments, " "), said)};
    }

    int home_;
    std::string failure_;
};

/// The server listens on both families. Where no network of its own could be made, it listens where it always does,
/// and the test is skipped.
struct program_on_a_network_of_its_own : private_network, program {
    program_on_a_network_of_its_own() : program{{BRISKAMOT_SERVER_PROGRAM, "--bind", is_made() ? "::" : "127.0.0.1"}} {}

    void SetUp() override {
        if (!is_made()) GTEST_SKIP() << failure();
    }
};

TEST_F(program_on_a_network_of_its_own, one_ipv6_host_holds_its_share_of_places_and_no_more) {
    // More addresses than the server has places, all of one /64.
    const auto host = idle_connections(port, addresses("2001:db8:2::{:x}", 2100), 1);
    EXPECT_LT(slowest(post_scores(port, ana, posts, "2001:db8:1::7")), 1s);

    const auto turned_away =
        std::ranges::count_if(host, [](const connection& held) { return held.is_over_within(0ms); });
    EXPECT_EQ(turned_away, 2100 - 32);
    EXPECT_THAT(host.back().receive(), is_refusal(503));
}

TEST_F(program_on_a_network_of_its_own, many_hosts_past_the_total_cap_hold_no_player_out) {
    // 110 hosts of 32 connections each, past the 2048 places that the server has.
    const auto crowd = idle_connections(port, addresses("127.1.0.{}", 110), 32);
    EXPECT_LT(slowest(post_scores(port, ana, posts, "2001:db8:1::7")), 1s);
}

/// Every one of the player's posts is answered and ranked beside an attack, each soon, where the game would give up
/// after 3.5 s.
void expect_ana_served(int port) {
    EXPECT_LT(slowest(post_scores(port, ana, posts, "2001:db8:1::7", 250ms)), 1s);
}

/// A request whose head has come, and one byte of the body that it announces.
const std::string held_body = "POST /user/checkName HTTP/1.1\r\nHost: test\r\nContent-Length: 4096\r\n\r\nA";

void expect_held_bodies_to_hold_no_player_out(int port, const std::vector<std::string>& hosts) {
    // 32 connections from each, as many as a host may hold: all the server's places.
    const relentless_crowd crowd{port, hosts, 32, held_body, false};
    expect_ana_served(port);
    EXPECT_GE(crowd.reopened(), posts) << "each post should have taken the place of one";
}

TEST_F(program_on_a_network_of_its_own, bodies_held_back_by_64_ipv4_hosts_hold_no_player_out) {
    expect_held_bodies_to_hold_no_player_out(port, addresses("127.2.0.{}", 64));
}

TEST_F(program_on_a_network_of_its_own, bodies_held_back_by_64_hosts_of_one_home_hold_no_player_out) {
    expect_held_bodies_to_hold_no_player_out(port, addresses("2001:db8:5:1{:02x}::1", 64));
}

TEST_F(program_on_a_network_of_its_own, more_hosts_than_places_each_holding_a_head_hold_no_player_out) {
    // Each /64 of a /48 of its own, so that every host holds as many connections as any other.
    const relentless_crowd crowd{port, addresses("2001:db8:1{:03x}::1", 3000), 1,
                                 "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: ", false};
    expect_ana_served(port);
}

TEST_F(program_on_a_network_of_its_own, heads_that_grow_a_byte_a_packet_as_fast_as_one_core_sends_hold_no_player_up) {
    const relentless_crowd crowd{port, addresses("127.3.0.{}", 4), 32,
                                 "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(6000, 'a'),
                                 true};
    expect_ana_served(port);
}

struct program_with_room_for_thousands : program {
    program_with_room_for_thousands() : program{{BRISKAMOT_SERVER_PROGRAM, "--max-connections", "4000"}} {}
};

TEST_F(program_with_room_for_thousands, heads_that_grow_a_byte_at_a_time_hold_no_player_up) {
    // 100 hosts of 30 connections each, each of which grows by a byte twenty times a second.
    const growing_heads hostile{port, addresses("127.0.3.{}", 100), 30, 50ms};
    EXPECT_LT(slowest(post_scores(port, ana, posts, "127.0.0.1", 50ms)), 1s);
}

} // namespace
} // namespace briskamot::server

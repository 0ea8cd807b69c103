// Attacks from other hosts, each while a player posts scores: every post must be answered, and soon.
#include "connection.h"
#include "flood.h"
#include "player.h"
#include "program.h"
#include "server/database.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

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
/// 2001:db8:2::/64, one host, may be a source; so may any of 2001:db8:4::/48, one site, of 2001:db8:5:100::/56, one
/// home's 256 hosts, and of 2001:db8:1000::/36, 4,096 allocations of a /48 each.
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
        run_ip({"-6", "route", "add", "local", "2001:db8:4::/48", "dev", "lo"});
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

/// A /64 of the site 2001:db8:4::/48, whose homes are its /56s.
std::string in_the_site(int home, int machine) {
    return fmt::format("2001:db8:4:{:x}{:02x}::1", home, machine);
}

TEST_F(program_on_a_network_of_its_own, one_home_holds_an_eighth_of_the_places_and_one_site_a_quarter) {
    // 64 /64s of one home, each with as many connections as a host may hold: all 2,048 places, but for the home's
    // limit.
    std::vector<std::string> one_home;
    for (int machine = 0; machine < 64; ++machine) one_home.push_back(in_the_site(0, machine));
    const auto home = idle_connections(port, one_home, 32);
    // Three more homes of the same site, each at its own limit.
    std::vector<std::string> other_homes;
    for (int other = 1; other <= 3; ++other)
        for (int machine = 0; machine < 64; ++machine) other_homes.push_back(in_the_site(other, machine));
    const auto site = idle_connections(port, other_homes, 4);
    EXPECT_LT(slowest(post_scores(port, ana, posts, "2001:db8:1::7")), 1s);

    const auto held = [](const std::list<connection>& connections) {
        return std::ranges::count_if(connections, [](const connection& one) { return !one.is_over_within(0ms); });
    };
    EXPECT_EQ(held(home), 2048 / 8);
    EXPECT_EQ(held(site), 2048 / 4 - 2048 / 8);
    EXPECT_THAT(connection(port, in_the_site(0xff, 0).c_str()).receive(), is_refusal(503));
    EXPECT_THAT(home.back().receive(), is_refusal(503));
}

/// Scores posted from one /64 of the site after another, on many connections at once, until one is refused and `after`
/// has passed since, or 20 s at most.
class posts_from_the_whole_site {
public:
    posts_from_the_whole_site(int port, const user& player, std::chrono::seconds after) : after_{after} {
        for (int i = 0; i < 16; ++i) posters_.emplace_back([=, this] { post(port, player); });
    }

    struct outcome {
        int refused = 0;
        int unanswered = 0;
        std::chrono::duration<double> lasted{};
    };

    /// Once every post is over.
    outcome wait() {
        posters_.clear();
        result_.lasted = clock::now() - started_;
        return result_;
    }

private:
    using clock = std::chrono::steady_clock;

    void post(int port, const user& player) {
        for (auto now = clock::now(); goes_on(now); now = clock::now()) {
            const int host = next_host_++;
            // A score of its own each time, and none of the player's, since a repeated post is only a retry.
            const auto body = score_object(player, 1000 + host);
            const auto request = fmt::format("POST /b_score/new HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}",
                                             body.size(), body);
            std::string answer;
            try {
                const connection client{port, in_the_site(host / 256 % 256, host % 256).c_str()};
                client.send(request);
                answer = client.receive();
            } catch (const std::exception&) {
                // Counted as unanswered.
            }
            const std::scoped_lock lock{mutex_};
            if (answer.empty()) ++result_.unanswered;
            if (answer.starts_with("HTTP/1.1 429") && result_.refused++ == 0) first_refused_ = now;
        }
    }

    bool goes_on(clock::time_point now) {
        const std::scoped_lock lock{mutex_};
        return now < started_ + 20s && (!first_refused_ || now < *first_refused_ + after_);
    }

    const std::chrono::seconds after_;
    const clock::time_point started_ = clock::now();
    std::atomic<int> next_host_ = 0;
    std::mutex mutex_;
    outcome result_;
    std::optional<clock::time_point> first_refused_;
    std::vector<std::jthread> posters_; ///< Last, so that they start when all is ready.
};

TEST_F(program_on_a_network_of_its_own, one_site_posting_from_each_of_its_hosts_stores_what_eight_hosts_may) {
    constexpr int post_burst = 120;
    constexpr double posts_per_second = 1;
    const auto stored = [&] { return database{file}.number("SELECT count(*) FROM scores"); };

    const auto before = stored();
    posts_from_the_whole_site site{port, ana, 2s};
    EXPECT_LT(slowest(post_scores(port, ana, posts, "2001:db8:1::7")), 1s);
    const auto [refused, unanswered, lasted] = site.wait();
    const auto stored_for_the_site = stored() - before - posts;
    EXPECT_GT(refused, 0);
    EXPECT_EQ(unanswered, 0);
    EXPECT_GE(stored_for_the_site, 8 * post_burst);
    EXPECT_LE(stored_for_the_site, 8 * (post_burst + posts_per_second * lasted.count()));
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
    // 32 connections from each, as many as a host may hold: from 64 IPv4 hosts, all the server's places.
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
    // Every byte of the padding a packet of its own, past the longest head, so that the system holds thousands of
    // packets for each connection.
    const relentless_crowd crowd{port, addresses("127.3.0.{}", 4), 32,
                                 "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: ", true};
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

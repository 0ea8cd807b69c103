/*
 * Checks budgets that fill with time and are spent by writes, first for single hosts, then for
 * clients counted by host, home and site. The time is an argument of each call, so the tests move
 * it by adding to start and never sleep. Within a test the order matters, as each successful spend
 * changes what later lines expect.
 */
#include "server/write_budget.h"

#include "server/command_line.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace briskamot::server {
namespace {

using namespace std::chrono_literals;
using clock = host_budgets::clock;

const host ana{parse_ip_address("192.0.2.1").value()};
const host bob{parse_ip_address("192.0.2.2").value()};
const host cat{parse_ip_address("192.0.2.3").value()};
const clock::time_point start{};

TEST(host_budgets, give_a_burst_at_once_then_a_write_each_interval) {
    // One write comes back each 10 s, up to 3; the 100 is the ceiling on buckets kept.
    host_budgets posts{{.per_second = 1 / 10.0, .burst = 3}, 100};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(posts.spend(ana, start)) << i;
    EXPECT_FALSE(posts.spend(ana, start));
    EXPECT_EQ(posts.wait(ana, start), 10s);
    EXPECT_TRUE(posts.spend(bob, start)) << "another host has a budget of its own";

    // A refusal takes nothing, so it does not put the next write off.
    EXPECT_FALSE(posts.spend(ana, start + 9999ms));
    // After 9.999 s the bucket holds 0.9999 of a write, and the missing 0.0001 takes 1 ms.
    EXPECT_EQ(posts.wait(ana, start + 9999ms), 1ms);
    EXPECT_TRUE(posts.spend(ana, start + 10s));
    EXPECT_FALSE(posts.spend(ana, start + 19s));
    // The write at 10 s emptied the bucket again, so at 19 s it holds 0.9 and lacks 1 s.
    EXPECT_EQ(posts.wait(ana, start + 19s), 1s);

    // Time fills the bucket up to the burst, and no further.
    EXPECT_EQ(posts.wait(ana, start + 1h), 0s);
    // An hour would bring 360 writes, yet only 3 are there.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(posts.spend(ana, start + 1h)) << i;
    EXPECT_FALSE(posts.spend(ana, start + 1h));
}

TEST(host_budgets, forget_a_full_bucket_and_keep_at_most_their_ceiling) {
    host_budgets posts{{.per_second = 1, .burst = 2}, 2};
    posts.spend(ana, start);
    posts.spend(ana, start);
    // Ana's bucket is now empty and Bob's holds 1 of 2, which fills the ceiling of two.
    posts.spend(bob, start);
    EXPECT_EQ(posts.hosts_kept(), 2u);
    EXPECT_TRUE(posts.spend(cat, start)) << "a newcomer is never refused for want of room";
    EXPECT_EQ(posts.hosts_kept(), 2u);
    // Bob was the nearest to a full bucket, so Bob is forgotten; Ana's spent budget is not.
    EXPECT_FALSE(posts.spend(ana, start));
    // Bob returns with a new, full bucket. Cat, with 1 write left, makes room for him, as Ana has
    // none.
    EXPECT_TRUE(posts.spend(bob, start));

    EXPECT_EQ(posts.hosts_kept(), 2u);
    // After 2 s Ana is back from 0 to 2 and Bob from 1 to 2. A full bucket says no more than a
    // missing one, so both can go.
    posts.spend(cat, start + 2s);
    EXPECT_EQ(posts.hosts_kept(), 1u) << "the others' buckets are full again";
    posts.spend(cat, start + 1h);
    EXPECT_EQ(posts.hosts_kept(), 1u);
}

client from(const std::string& address) {
    return client_of(parse_ip_address(address).value(), {});
}

TEST(client_budgets, a_write_needs_room_at_every_level_and_spends_from_each) {
    // A host has two writes at once, then one each 8 s; so a home has 8, then one each 2 s, and a site 16, then one a
    // second.
    client_budgets posts{{.per_second = 1 / 8.0, .burst = 2}, 100};
    // The machine's number fills the low byte of the address's fourth group, which tells hosts of
    // one home apart; the high byte tells homes apart, 0 here, 1 and 2 below.
    const auto first_home = [](int machine) { return from(fmt::format("2001:db8:1:{:x}::1", machine)); };
    // Four hosts with two writes each spend exactly the home's 8.
    for (int machine = 0; machine < 4; ++machine)
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(posts.spend(first_home(machine), start)) << machine;
    EXPECT_FALSE(posts.spend(first_home(0xff), start)) << "the home's budget is spent";
    EXPECT_EQ(posts.wait(first_home(0xff), start), 2s);
    // This host is empty at its own level too: 8 s there against 2 s for the home.
    EXPECT_EQ(posts.wait(first_home(0), start), 8s) << "the longest wait, the host's";
    EXPECT_EQ(posts.kept(level::host), 4u) << "a refusal takes nothing, and keeps no bucket";

    const auto second_home = [](int machine) { return from(fmt::format("2001:db8:1:1{:02x}::1", machine)); };
    // Eight more writes bring the site to its 16.
    for (int machine = 0; machine < 4; ++machine)
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(posts.spend(second_home(machine), start)) << machine;
    const auto third_home = from("2001:db8:1:200::1");
    EXPECT_FALSE(posts.spend(third_home, start)) << "the site's budget is spent";
    EXPECT_EQ(posts.wait(third_home, start), 1s);
    // The third home was refused by the site, so it has no bucket yet.
    EXPECT_EQ(posts.kept(level::home), 2u);
    EXPECT_TRUE(posts.spend(from("2001:db8:2::1"), start)) << "another site has a budget of its own";

    // Each level fills again at its own pace.
    EXPECT_TRUE(posts.spend(third_home, start + 1s));
    // Host and home still have room here; only the site, refilled by one and spent at once,
    // refuses.
    EXPECT_FALSE(posts.spend(from("2001:db8:1:201::1"), start + 1s)) << "the site's one write is spent";
    // By now the home has regained one write and the site another; this spends both.
    EXPECT_TRUE(posts.spend(first_home(0xff), start + 2s));
    EXPECT_FALSE(posts.spend(first_home(0xfe), start + 2s));
    EXPECT_EQ(posts.wait(first_home(0xfe), start + 2s), 2s) << "the home's wait, which is longer than the site's";
    EXPECT_TRUE(posts.spend(first_home(0xfe), start + 4s));
}

TEST(client_budgets, count_ipv4_hosts_on_their_own) {
    client_budgets posts{{.per_second = 1 / 8.0, .burst = 2}, 100};
    // Eighty writes at one moment, far over a site's 16, all pass: IPv4 addresses meet no home or
    // site level.
    for (int i = 1; i <= 40; ++i) {
        const auto host = from(fmt::format("192.0.2.{}", i));
        EXPECT_TRUE(posts.spend(host, start));
        EXPECT_TRUE(posts.spend(host, start));
        EXPECT_FALSE(posts.spend(host, start));
    }
    EXPECT_EQ(posts.kept(level::home) + posts.kept(level::site), 0u);
}

TEST(client_budgets, keep_each_level_within_its_ceiling) {
    // The ceiling of 8 is for hosts; homes and sites keep 2 each. Each address is a new site, so
    // all three levels must forget buckets to let newcomers in.
    client_budgets posts{{.per_second = 1, .burst = 2}, 8};
    for (int site = 0; site < 100; ++site)
        EXPECT_TRUE(posts.spend(from(fmt::format("2001:db8:{:x}::1", site)), start))
            << "never refused for want of room";
    EXPECT_EQ(posts.kept(level::host), 8u);
    EXPECT_EQ(posts.kept(level::home), 2u);
    EXPECT_EQ(posts.kept(level::site), 2u);
}

TEST(client_budgets, by_default_a_class_behind_one_address_and_a_household_never_meet_them) {
    const command_line defaults;
    client_budgets posts{defaults.score_posts, 100};
    client_budgets names{defaults.registrations, 100};
    // Thirty players behind each, each finishing a level a minute, all at the same moment.
    const std::vector<client> writers{from("192.0.2.1"), from("2001:db8:1:1::1"), from("2001:db8:1:2::1"),
                                      from("2001:db8:1:3::1"), from("2001:db8:1:4::1")};
    // The four IPv6 writers share one home and site, which must therefore bear 120 registrations
    // at once.
    for (const auto& writer : writers)
        for (int player = 0; player < 30; ++player) ASSERT_TRUE(names.spend(writer, start));
    // The same home then posts 120 scores at the start of each minute, 7200 in the hour, so the
    // refill has to keep pace as well as the burst.
    for (int minute = 0; minute < 60; ++minute)
        for (const auto& writer : writers)
            for (int player = 0; player < 30; ++player)
                ASSERT_TRUE(posts.spend(writer, start + std::chrono::minutes{minute})) << minute;
}

} // namespace
} // namespace briskamot::server

#include "server/write_budget.h"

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
    host_budgets posts{{.per_second = 1 / 10.0, .burst = 3}, 100};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(posts.spend(ana, start)) << i;
    EXPECT_FALSE(posts.spend(ana, start));
    EXPECT_EQ(posts.wait(ana, start), 10s);
    EXPECT_TRUE(posts.spend(bob, start)) << "another host has a budget of its own";

    // A refusal takes nothing, so it does not put the next write off.
    EXPECT_FALSE(posts.spend(ana, start + 9999ms));
    EXPECT_EQ(posts.wait(ana, start + 9999ms), 1ms);
    EXPECT_TRUE(posts.spend(ana, start + 10s));
    EXPECT_FALSE(posts.spend(ana, start + 19s));
    EXPECT_EQ(posts.wait(ana, start + 19s), 1s);

    // Time fills the bucket up to the burst, and no further.
    EXPECT_EQ(posts.wait(ana, start + 1h), 0s);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(posts.spend(ana, start + 1h)) << i;
    EXPECT_FALSE(posts.spend(ana, start + 1h));
}

TEST(host_budgets, forget_a_full_bucket_and_keep_at_most_their_ceiling) {
    host_budgets posts{{.per_second = 1, .burst = 2}, 2};
    posts.spend(ana, start);
    posts.spend(ana, start);
    posts.spend(bob, start);
    EXPECT_EQ(posts.hosts_kept(), 2u);
    EXPECT_TRUE(posts.spend(cat, start)) << "a newcomer is never refused for want of room";
    EXPECT_EQ(posts.hosts_kept(), 2u);
    // Bob was the nearest to a full bucket, so Bob is forgotten; Ana's spent budget is not.
    EXPECT_FALSE(posts.spend(ana, start));
    EXPECT_TRUE(posts.spend(bob, start));

    EXPECT_EQ(posts.hosts_kept(), 2u);
    posts.spend(cat, start + 2s);
    EXPECT_EQ(posts.hosts_kept(), 1u) << "the others' buckets are full again";
    posts.spend(cat, start + 1h);
    EXPECT_EQ(posts.hosts_kept(), 1u);
}

} // namespace
} // namespace briskamot::server

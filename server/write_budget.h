// Each host's budget of writes, which keeps one host from filling the disk with scores or taking every short name, and
// the budgets of the homes and sites that hold IPv6 hosts, which keep one customer's many hosts from doing it together.
#pragma once

#include "server/client_host.h"

#include <array>
#include <chrono>
#include <map>
#include <unordered_map>

namespace briskamot::server {

/// A token bucket: up to `burst` writes at once, and `per_second` more as time goes by.
struct write_budget {
    double per_second = 0;
    unsigned burst = 0;
};

/// The budgets of every host for one kind of write, for one thread at a time. Time is whatever the caller says, so
/// that the arithmetic can be tried without waiting.
///
/// A bucket is kept as the moment at which it will be full again: each write pushes that moment one interval later,
/// and a write is refused that would push it further ahead than the burst's worth of intervals. A host whose bucket is
/// full is the same as one never seen, so it is forgotten.
class host_budgets {
public:
    using clock = std::chrono::steady_clock;

    /// Keeps at most `most_hosts` hosts whose buckets are not full. Past that, a newcomer takes the place of the host
    /// nearest to a full bucket, since forgetting that one gives away the fewest writes.
    host_budgets(const write_budget& budget, std::size_t most_hosts);

    /// Takes one write out of the host's budget. False, and nothing taken, if it has none left.
    bool spend(const host& who, clock::time_point now);

    /// How long until the host may write again; zero if it may now.
    clock::duration wait(const host& who, clock::time_point now) const;

    std::size_t hosts_kept() const { return kept_.size(); }

private:
    using by_fullness = std::multimap<clock::time_point, host>;

    void forget_the_full(clock::time_point now);

    clock::duration interval_; ///< The time that one write takes to come back.
    clock::duration depth_;    ///< How far ahead of now a bucket may be full again: `burst` intervals.
    std::size_t most_hosts_;
    by_fullness full_again_; ///< When each bucket will be full again, the soonest first.
    std::unordered_map<host, by_fullness::iterator> kept_;
};

/// The budgets of one kind of write at every level. A home may write as much as 4 hosts and a site as much as 8: a
/// household of a few machines never meets its home's budget, and one site writes little more than a few hosts,
/// however many of its /64s take part. For one thread at a time.
class client_budgets {
public:
    using clock = host_budgets::clock;

    /// `per_host` and `most_hosts` as for the hosts' `host_budgets`; a quarter as many homes are kept, and as many
    /// sites.
    client_budgets(const write_budget& per_host, std::size_t most_hosts);

    /// Takes one write out of the budget of each of the client's levels, if each has one left. False, and nothing
    /// taken from any of them, if one has none.
    bool spend(const client& who, clock::time_point now);

    /// How long until the client may write again: the longest wait among its levels.
    clock::duration wait(const client& who, clock::time_point now) const;

    std::size_t kept(level where) const { return of(where).hosts_kept(); }

private:
    host_budgets& of(level where) { return levels_[static_cast<std::size_t>(where)]; }
    const host_budgets& of(level where) const { return levels_[static_cast<std::size_t>(where)]; }

    std::array<host_budgets, every_level.size()> levels_;
};

} // namespace briskamot::server

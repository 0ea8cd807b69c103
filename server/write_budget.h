// Each host's budget of writes, which keeps one host from filling the disk with scores or taking every short name.
#pragma once

#include "server/client_host.h"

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

} // namespace briskamot::server

/*
 * Decides whether a host, its home and its site may still write. A bucket is held as one moment in
 * full_again_, sorted by time, and kept_ maps the host to its entry there, so the two containers
 * must change together. client_budgets asks every level before it charges any.
 */
#include "server/write_budget.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace briskamot::server {
namespace {

/// A household has a few machines, and a site a few households.
constexpr unsigned hosts_a_home_writes_as = 4;
constexpr unsigned hosts_a_site_writes_as = 8;

/// As much as that many hosts may write.
write_budget times(const write_budget& per_host, unsigned hosts) {
    const auto burst = std::min<std::uint64_t>(std::uint64_t{per_host.burst} * hosts, UINT_MAX);
    // Rate and burst grow alike, so the depth stays the same: 0.5 writes a second with a burst of
    // 10 span 20 seconds, and so do 2 a second with a burst of 40.
    return {.per_second = per_host.per_second * hosts, .burst = static_cast<unsigned>(burst)};
}

/// Each home and each site holds many hosts, so a quarter as many of them are kept.
host_budgets prefix_budgets(const write_budget& per_host, unsigned hosts, std::size_t most_hosts) {
    // A limit below 4 would give zero, and spend would then look for an entry to evict in an empty
    // map.
    return {times(per_host, hosts), std::max<std::size_t>(most_hosts / 4, 1)};
}

} // namespace

// The rate must be above zero, since the interval is its inverse.
host_budgets::host_budgets(const write_budget& budget, std::size_t most_hosts)
    : interval_{std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>{1 / budget.per_second})},
      depth_{interval_ * budget.burst},
      most_hosts_{most_hosts} {}

bool host_budgets::spend(const host& who, clock::time_point now) {
    forget_the_full(now);
    const auto found = kept_.find(who);
    // An entry that is still here lies after now, so it can be built on as it is. With an interval
    // of 2 seconds and a burst of 10, the tenth write at one moment lands 20 seconds ahead and
    // passes; the eleventh would land 22 ahead and is refused.
    const auto full_again = (found == kept_.end() ? now : found->second->first) + interval_;
    if (full_again - now > depth_) return false;

    if (found != kept_.end()) {
        full_again_.erase(found->second);
        found->second = full_again_.emplace(full_again, who);
        return true;
    }
    if (kept_.size() >= most_hosts_) {
        // kept_ comes first, because the host to erase is read from the entry that the next line
        // removes.
        kept_.erase(full_again_.begin()->second);
        full_again_.erase(full_again_.begin());
    }
    kept_.emplace(who, full_again_.emplace(full_again, who));
    return true;
}

host_budgets::clock::duration host_budgets::wait(const host& who, clock::time_point now) const {
    const auto found = kept_.find(who);
    if (found == kept_.end()) return {};
    return std::max(clock::duration{}, found->second->first + interval_ - depth_ - now);
}

void host_budgets::forget_the_full(clock::time_point now) {
    while (!full_again_.empty() && full_again_.begin()->first <= now) {
        kept_.erase(full_again_.begin()->second);
        full_again_.erase(full_again_.begin());
    }
}

client_budgets::client_budgets(const write_budget& per_host, std::size_t most_hosts)
    : levels_{host_budgets{per_host, most_hosts}, prefix_budgets(per_host, hosts_a_home_writes_as, most_hosts),
              prefix_budgets(per_host, hosts_a_site_writes_as, most_hosts)} {}

bool client_budgets::spend(const client& who, clock::time_point now) {
    // Charging level by level would cost the host a write even when its home or site then refused.
    if (wait(who, now) > clock::duration{}) return false;
    // Each level has room, so each spends.
    for (const auto where : every_level)
        if (const auto& holder = who.at(where)) of(where).spend(*holder, now);
    return true;
}

client_budgets::clock::duration client_budgets::wait(const client& who, clock::time_point now) const {
    clock::duration longest{};
    for (const auto where : every_level)
        if (const auto& holder = who.at(where)) longest = std::max(longest, of(where).wait(*holder, now));
    return longest;
}

} // namespace briskamot::server

// What stands between the store and the open internet: the budgets of writes of each host, and of each home and site
// that holds IPv6 hosts, and the rankings page kept in memory and answered apart.
#pragma once

#include "server/client_host.h"
#include "server/protocol.h"
#include "server/rankings_page.h"
#include "server/write_budget.h"

namespace briskamot::server {

struct write_limits {
    write_budget score_posts;
    write_budget registrations;
};

/// For one thread at a time.
class front_desk {
public:
    using clock = std::chrono::steady_clock;

    /// The store must outlive the desk.
    front_desk(score_store& store, const host_rules& hosts, const write_limits& writes);

    /// As `answer`, for the client that the peer and its X-Forwarded-For name. A write past the budget of any of that
    /// client's levels is refused and stores nothing; reads are free. `wall_now` is the same moment as `now`, by the
    /// wall clock. Throws only when the store fails.
    reply answer(const request& asked, const ip_address& peer, std::optional<std::string_view> forwarded_for,
                 clock::time_point now, wall_clock::time_point wall_now);

    /// For a `page_desk` on another thread.
    const landed_scores& scores_landed() const { return scores_landed_; }

private:
    score_store& store_;
    host_rules hosts_;
    client_budgets score_posts_;
    client_budgets registrations_;
    landed_scores scores_landed_{0};
};

/// The rankings page, on a thread of its own beside the front desk's, so that no post waits while megabytes of it are
/// sent. It reads the file of the front desk's store through a store of its own, and writes nothing. For one thread at
/// a time.
class page_desk {
public:
    using clock = std::chrono::steady_clock;

    /// The front desk must outlive this one, and its store must have made the file.
    page_desk(std::string file, const front_desk& beside);

    /// The rankings page, from memory. Anything else is answered as `answer` does, but a write fails, since the store
    /// may not write. Throws only when the store fails.
    reply answer(const request& asked, clock::time_point now);

private:
    score_store store_;
    rankings_cache rankings_;
};

} // namespace briskamot::server

// What stands between the store and the open internet: each host's budgets of writes, and the rankings page kept in
// memory.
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

    /// As `answer`, for the host that the peer and its X-Forwarded-For name. A write past that host's budget is
    /// refused and stores nothing; reads are free. The rankings page comes from memory. Throws only when the store
    /// fails.
    reply answer(const request& asked, const ip_address& peer, std::optional<std::string_view> forwarded_for,
                 clock::time_point now);

private:
    score_store& store_;
    host_rules hosts_;
    host_budgets score_posts_;
    host_budgets registrations_;
    rankings_cache rankings_;
};

} // namespace briskamot::server

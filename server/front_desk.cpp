#include "server/front_desk.h"

#include <fmt/core.h>

namespace briskamot::server {
namespace {

/// About 130 bytes each, and a quarter as many homes and as many sites, so some 26 MB for both kinds of write at the
/// most. A host is kept only while its bucket refills, at most two minutes after its last score and an hour after its
/// last name, so only a flood from that many hosts at once comes near it.
constexpr std::size_t most_hosts_kept = 65'536;

reply too_many(std::string_view writes, client_budgets::clock::duration wait) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait);
    auto refused = refusal(429, fmt::format("too many {} from this host: try again in {} s", writes, seconds.count()));
    refused.retry_after = seconds;
    return refused;
}

} // namespace

front_desk::front_desk(score_store& store, const host_rules& hosts, const write_limits& writes)
    : store_{store},
      hosts_{hosts},
      score_posts_{writes.score_posts, most_hosts_kept},
      registrations_{writes.registrations, most_hosts_kept} {}

reply front_desk::answer(const request& asked, const ip_address& peer, std::optional<std::string_view> forwarded_for,
                         clock::time_point now, wall_clock::time_point wall_now) {
    if (asked.body.size() > largest_body) return body_too_large();
    const auto from = [&] { return client_of(peer, forwarded_for, hosts_); };
    switch (kind_of(asked)) {
    // The server sends the page from the page desk; asked here, it is built afresh.
    case request_kind::read:
    case request_kind::rankings_page: return server::answer(store_, asked, wall_now);
    case request_kind::registration:
        if (const auto who = from(); !registrations_.spend(who, now))
            return too_many("registrations", registrations_.wait(who, now));
        return server::answer(store_, asked, wall_now);
    case request_kind::score_post: {
        // A retry spends from the budget as any post does, or repeating one post would make the store work for free.
        if (const auto who = from(); !score_posts_.spend(who, now))
            return too_many("score posts", score_posts_.wait(who, now));
        auto posted = server::answer(store_, asked, wall_now);
        if (posted.landed_score) scores_landed_.fetch_add(1, std::memory_order_release);
        return posted;
    }
    }
    return server::answer(store_, asked, wall_now);
}

page_desk::page_desk(std::string file, const front_desk& beside)
    : store_{score_store::reader_of(std::move(file))}, rankings_{store_, beside.scores_landed()} {}

reply page_desk::answer(const request& asked, clock::time_point now) {
    if (asked.body.size() > largest_body) return body_too_large();
    if (kind_of(asked) == request_kind::rankings_page)
        return {.content_type = std::string{rankings_page_type}, .shared_body = rankings_.page(now)};
    // The store writes nothing, so the time that a score would keep does not matter to it.
    return server::answer(store_, asked, wall_clock::now());
}

} // namespace briskamot::server

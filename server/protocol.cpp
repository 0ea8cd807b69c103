/*
 * Answers requests from a table that pairs a method and a path with a handler and a kind. `answer`
 * finds the route and runs its handler, which builds the reply, in JSON except for the rankings
 * page. A `bad_request` thrown on the way becomes status 400, while other exceptions pass to the
 * caller. `kind_of` looks in the same table, so a request can be classed without being answered.
 */
#include "server/protocol.h"

#include "server/rankings_page.h"
#include "server/request_bodies.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace briskamot::server {
namespace {

using nlohmann::json;

reply json_reply(const json& value) {
    return {.body = value.dump()};
}

reply user_reply(const std::optional<user>& player) {
    if (!player) return json_reply({{"userId", 0}});
    return json_reply({{"userId", player->id}, {"userName", player->name}});
}

// The best row comes first, then those in `around`. With `place.rank` 7, a best row of rank 1 and
// rows 6 to 8 around, four entries go out and the one of rank 7 has `scoreNew` true.
reply standing_reply(const standing& place) {
    const auto entry = [&](const ranking_row& row) -> json {
        return {{"scoreRank", row.rank},
                {"userName", row.name},
                {"scoreValue", row.score},
                {"scoreNew", row.rank == place.rank}};
    };
    auto entries = json::array({entry(place.best)});
    for (const auto& row : place.around) entries.push_back(entry(row));
    return json_reply({{"entries", entries}});
}

reply check_connection(score_store&, std::string_view, wall_clock::time_point) {
    return json_reply({{"connected", true}});
}

reply check_name(score_store& store, std::string_view name, wall_clock::time_point) {
    return json_reply(store.find_user(name).has_value());
}

reply log_in(score_store& store, std::string_view body, wall_clock::time_point) {
    return user_reply(store.find_user(read_name_object(body)));
}

// A name that is not allowed and one that the store does not add get the same reply, `userId` 0.
reply new_user(score_store& store, std::string_view body, wall_clock::time_point) {
    const auto name = read_new_name(body);
    return user_reply(is_allowed_name(name) ? store.add_user(name) : std::nullopt);
}

reply new_score(score_store& store, std::string_view body, wall_clock::time_point now) {
    const auto post = read_score_object(body);
    const auto player = store.find_user(post.player.name);
    // An unknown name and a wrong id are refused alike, before the score is added.
    if (!player || player->id != post.player.id) throw bad_request{"userId and userName do not belong together"};
    const auto place = store.add_score(post.ranking, player->id, post.score, now);
    auto posted = standing_reply(place);
    posted.landed_score = !place.retried;
    return posted;
}

reply show_rankings(score_store& store, std::string_view, wall_clock::time_point) {
    return {.content_type = std::string{rankings_page_type}, .body = rankings_page(store)};
}

struct route {
    std::string_view method;
    std::string_view path;
    reply (*handle)(score_store&, std::string_view body, wall_clock::time_point now);
    request_kind kind = request_kind::read;
};

constexpr route routes[] = {
    {"POST", "/checkConnection", check_connection},
    {"POST", "/user/checkName", check_name},
    {"POST", "/user/login", log_in},
    {"POST", "/user/new", new_user, request_kind::registration},
    {"POST", "/b_score/new", new_score, request_kind::score_post},
    {"GET", "/rankings", show_rankings, request_kind::rankings_page},
};

const route* route_of(const request& asked) {
    const auto found = std::ranges::find_if(
        routes, [&](const route& known) { return known.method == asked.method && known.path == asked.path; });
    return found == std::end(routes) ? nullptr : found;
}

} // namespace

// A request that no route matches counts as a read: GET on "/user/new" is one, and `answer` gives
// it 404.
request_kind kind_of(const request& asked) {
    const auto* known = route_of(asked);
    return known ? known->kind : request_kind::read;
}

reply answer(score_store& store, const request& asked, wall_clock::time_point now) {
    // Checked before the route, so a body one byte too long gets 413 even on an unknown path; one
    // of exactly `largest_body` bytes passes.
    if (asked.body.size() > largest_body) return body_too_large();
    try {
        if (const auto* known = route_of(asked)) return known->handle(store, asked.body, now);
        return refusal(404, "no such request");
    } catch (const bad_request& fault) {
        return refusal(400, fault.what());
    }
}

reply refusal(unsigned status, std::string_view reason) {
    return {.status = status, .body = json{{"error", reason}}.dump()};
}

reply body_too_large() {
    return refusal(413, fmt::format("the body is longer than {} bytes", largest_body));
}

} // namespace briskamot::server

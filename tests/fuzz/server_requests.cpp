// Fuzzes the score server's requests. Each line of the input is one request, "METHOD PATH BODY", to one fresh store.
#include "fuzz/fuzz.h"
#include "server/protocol.h"
#include "server/rankings_page.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace briskamot::server {
namespace {

void check_entries(const nlohmann::json& entries) {
    require(entries.size() >= 2 && entries.size() <= 6 && entries[0].at("scoreRank") == 1);
    require(std::count_if(entries.begin() + 1, entries.end(), [](auto& row) { return row.at("scoreNew"); }) == 1);
    for (std::size_t i = 2; i < entries.size(); ++i) {
        require(entries[i].at("scoreRank") == entries[i - 1].at("scoreRank").get<int>() + 1);
        require(entries[i].at("scoreValue") <= entries[i - 1].at("scoreValue"));
    }
}

void check_request(score_store& store, std::string_view line, wall_clock::time_point now) {
    const request asked{take_until(' ', line), take_until(' ', line), line};
    const auto page_before = rankings_page(store);
    const auto got = answer(store, asked, now);
    if (got.content_type != "application/json") return require(got.body == page_before);

    const auto value = nlohmann::json::parse(got.body);
    require(value.contains("error") == (got.status != 200));
    if (value.contains("entries")) check_entries(value.at("entries"));
    if (!got.landed_score) require(rankings_page(store) == page_before);
}

} // namespace
} // namespace briskamot::server

void briskamot::fuzz(std::string_view input) {
    server::score_store store{":memory:"};
    store.add_user("Ana");
    // A second between requests, so that a replayed input meets the same times, and a post repeated within sixty lines
    // is a retry.
    server::wall_clock::time_point now{};
    for (; !input.empty(); now += std::chrono::seconds{1}) server::check_request(store, take_until('\n', input), now);
}

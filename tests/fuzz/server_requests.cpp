// Fuzzes the score server's requests. Each line of the input is one request, "METHOD PATH BODY", to one fresh store.
#include "server/protocol.h"
#include "server/rankings_page.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace briskamot::server {
namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

/// Removes the text up to the separator, and returns it.
std::string_view take_until(char separator, std::string_view& text) {
    const auto taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void check_entries(const nlohmann::json& entries) {
    require(entries.size() >= 2 && entries.size() <= 6 && entries[0].at("scoreRank") == 1);
    require(std::count_if(entries.begin() + 1, entries.end(), [](auto& row) { return row.at("scoreNew"); }) == 1);
    for (std::size_t i = 2; i < entries.size(); ++i) {
        require(entries[i].at("scoreRank") == entries[i - 1].at("scoreRank").get<int>() + 1);
        require(entries[i].at("scoreValue") <= entries[i - 1].at("scoreValue"));
    }
}

void check_request(score_store& store, std::string_view line) {
    const request asked{take_until(' ', line), take_until(' ', line), line};
    const auto page_before = rankings_page(store);
    const auto got = answer(store, asked);
    if (got.content_type != "application/json") return require(got.body == page_before);

    const auto value = nlohmann::json::parse(got.body);
    require(value.contains("error") == (got.status != 200));
    if (value.contains("entries"))
        check_entries(value.at("entries"));
    else
        require(rankings_page(store) == page_before);
}

} // namespace
} // namespace briskamot::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace briskamot::server;
    score_store store{":memory:"};
    store.add_user("Ana");
    for (std::string_view input{reinterpret_cast<const char*>(data), size}; !input.empty();)
        check_request(store, take_until('\n', input));
    return 0;
}

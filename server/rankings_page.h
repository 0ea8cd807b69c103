// The web page that the game's Rankings button opens.
#pragma once

#include "server/score_store.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace briskamot::server {

inline constexpr std::string_view rankings_page_type = "text/html; charset=utf-8";

/// One HTML document that needs no other file: the best rows of every ranking that has any.
std::string rankings_page(score_store& store);

/// How many scores have landed since the server started: counted by the thread that stores them, and read by the one
/// that builds the page.
using landed_scores = std::atomic<std::uint64_t>;

/// The page kept in memory, since building it reads every ranking. It is built again once a score has landed, and at
/// most once a second, so that a new score shows within a second and a host that asks for the page without end costs
/// the store nothing.
class rankings_cache {
public:
    using clock = std::chrono::steady_clock;

    /// Both must outlive the cache.
    rankings_cache(score_store& store, const landed_scores& landed) : store_{store}, landed_{landed} {}

    /// Shared, so that no reply copies it. Throws when the store fails, and keeps the page that it had.
    std::shared_ptr<const std::string> page(clock::time_point now);

private:
    score_store& store_;
    const landed_scores& landed_;
    std::shared_ptr<const std::string> page_;
    clock::time_point built_;
    std::uint64_t landed_before_ = 0; ///< How many scores had landed when the page was built.
};

} // namespace briskamot::server

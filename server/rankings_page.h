// The web page that the game's Rankings button opens.
#pragma once

#include "server/score_store.h"

#include <chrono>
#include <memory>

namespace briskamot::server {

inline constexpr std::string_view rankings_page_type = "text/html; charset=utf-8";

/// One HTML document that needs no other file: the best rows of every ranking that has any.
std::string rankings_page(score_store& store);

/// The page kept in memory, since building it reads every ranking. It is built again once a score has landed, and at
/// most once a second, so that a new score shows within a second and a host that asks for the page without end costs
/// the store nothing.
class rankings_cache {
public:
    using clock = std::chrono::steady_clock;

    /// The store must outlive the cache.
    explicit rankings_cache(score_store& store) : store_{store} {}

    /// Shared, so that no reply copies it. Throws when the store fails, and keeps the page that it had.
    std::shared_ptr<const std::string> page(clock::time_point now);

    void score_landed() { stale_ = true; }

private:
    score_store& store_;
    std::shared_ptr<const std::string> page_;
    clock::time_point built_;
    bool stale_ = true;
};

} // namespace briskamot::server

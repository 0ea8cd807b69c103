// What the score server answers to each request: a plain function, with no network in sight.
#pragma once

#include "server/score_store.h"

#include <chrono>
#include <memory>
#include <optional>

namespace briskamot::server {

inline constexpr std::size_t largest_body = 4096;

struct request {
    std::string_view method;
    std::string_view path;
    std::string_view body;
};

struct reply {
    unsigned status = 200;
    std::string content_type = "application/json";
    std::string body;
    /// A body that many replies share, such as the rankings page, sent in place of `body`.
    std::shared_ptr<const std::string> shared_body;
    /// Sent as Retry-After, on a refusal that waiting lifts.
    std::optional<std::chrono::seconds> retry_after;
    /// A score post that stored its score, which the rankings page is to show; a retried one stores nothing.
    bool landed_score = false;
};

/// What a request costs beyond its answer: a row that stays, or a read of every ranking.
enum class request_kind { read, registration, score_post, rankings_page };

request_kind kind_of(const request& asked);

/// Bad input gets a refusal and changes nothing. A score post is told from a retry of one by `now`. Throws only when
/// the store fails.
reply answer(score_store& store, const request& asked, wall_clock::time_point now);

/// An object with the key "error", which is how the game tells that a request failed.
reply refusal(unsigned status, std::string_view reason);

/// The refusal of a body past `largest_body`.
reply body_too_large();

} // namespace briskamot::server

// What the score server answers to each request: a plain function, with no network in sight.
#pragma once

#include "server/score_store.h"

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
};

/// Bad input gets a refusal and changes nothing. Throws only when the store fails.
reply answer(score_store& store, const request& asked);

/// An object with the key "error", which is how the game tells that a request failed.
reply refusal(unsigned status, std::string_view reason);

/// The refusal of a body past `largest_body`.
reply body_too_large();

} // namespace briskamot::server

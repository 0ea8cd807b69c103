// Whether a request's head, and the framing of a chunked body, are what the HTTP library would take. Where it would
// refuse one, it answers with a page of its own, or not at all; the game expects an "error" object like every other
// refusal.
#pragma once

#include "server/protocol.h"

#include <optional>

namespace briskamot::server {

inline constexpr std::size_t largest_head = 8192;
/// How much of a chunked body is looked at: the largest body that the server takes, and as much again for its framing.
/// A longer one goes on to be refused as too long.
inline constexpr std::size_t largest_chunked_body = 2 * largest_body;

struct head_check {
    /// Whether the head has come whole, up to its blank line; with a chunked body, whether that has come whole too, up
    /// to the blank line after its last chunk, or past what is looked at.
    bool whole = false;
    /// What to answer instead of handing the request on, with the status that the library would have given. It may
    /// come before the head is whole, as soon as a line of it is wrong.
    std::optional<reply> refusal;
};

/// `received` is what has come of a request so far; it may go on past the head.
head_check check_head(std::string_view received);

} // namespace briskamot::server

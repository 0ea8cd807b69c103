// Reading the JSON that the game sends, and the rule for names.
#pragma once

#include "server/score_store.h"

#include <stdexcept>

namespace briskamot::server {

/// Says what is wrong with a body, and never quotes it.
struct bad_request : std::runtime_error {
    using runtime_error::runtime_error;
};

struct posted_score {
    user player;
    ranking_key ranking;
    std::int64_t score = 0;
};

/// The name is valid UTF-8, since nothing else is JSON. Throws `bad_request`.
std::string read_name_object(std::string_view body);

/// The name to register, in its composed form, which is how it is kept. Throws `bad_request` for a body that is no
/// name object, and for a name that would pass for another or for none.
std::string read_new_name(std::string_view body);

/// Mode, level, language and score are in range; the player is only a claim. Throws `bad_request`.
posted_score read_score_object(std::string_view body);

/// Whether a text in valid UTF-8 has 3 to 14 characters, none of them a control character.
bool is_allowed_name(std::string_view name);

} // namespace briskamot::server

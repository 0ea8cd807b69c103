// What goes over the wire to the score server, and what its replies mean. Values and functions only.
#pragma once

#include "platform/services.h"

#include <optional>
#include <string>
#include <vector>

namespace briskamot {

enum class request_type { check_connection, check_name, login, post_user, post_score };

/// As the trace file has it.
std::string_view name_of(request_type type);
std::string_view path_of(request_type type);
text_map headers_of(request_type type);

/// The body of a log-in and of a new user.
std::string name_object(const std::string& name);

struct posted_score {
    std::int64_t v_user_ID;
    std::string v_user_NAME;
    int v_mode_ID;
    int v_level_ID;
    int v_score_VALUE;
    std::string_view v_score_L;
};

std::string score_object(const posted_score& score);

struct ranking_row {
    std::string rank;
    std::string name;
    std::string score;
    bool is_new = false; ///< The score just posted.

    bool operator==(const ranking_row&) const = default;
};

struct ranking {
    std::vector<ranking_row> rows; ///< The best of the world, then those around the new score.
    bool usable = true;
};

/// Whatever the body holds of the things that the client reads.
struct server_reply {
    std::optional<std::string> error; ///< Why the body is no answer at all.
    bool name_is_free = false;
    std::optional<std::int64_t> userId;  ///< 0 for no such user.
    std::optional<std::string> userName; ///< Only one that an account can bear.
    std::optional<ranking> entries;
};

server_reply read_reply(std::string_view body);

} // namespace briskamot

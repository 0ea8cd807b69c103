// The options of briskamot-server.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace briskamot::server {

inline constexpr std::string_view usage = R"(Usage: briskamot-server --database FILE [--port N] [--bind ADDRESS]
                        [--per-address N] [--request-seconds N]

Keeps BRISKAMOT's player names and world rankings, and shows them at /rankings.

  --database FILE      the SQLite file that holds them; created if it is missing
  --port N             the port to listen on (default 8737; 0 takes any free one)
  --bind ADDRESS       the IPv4 or IPv6 address to listen on (default 127.0.0.1)
  --per-address N      the connections that one client address may hold open at once (default 32)
  --request-seconds N  the time in which a request must arrive whole (default 10)
  --help               show this text
)";

struct command_line {
    std::string database_file;
    std::uint16_t port = 8737;
    std::string address = "127.0.0.1";
    unsigned per_address = 32;
    unsigned request_seconds = 10;
    bool help = false;
};

/// Reads the arguments that follow the program's name. Throws `std::runtime_error` with a line for the user.
command_line parse_command_line(std::span<const char* const> arguments);

} // namespace briskamot::server

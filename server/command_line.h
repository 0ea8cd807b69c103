// The options of briskamot-server.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace briskamot::server {

inline constexpr std::string_view usage = R"(Usage: briskamot-server --database FILE [--port N] [--bind ADDRESS]

Keeps BRISKAMOT's player names and world rankings, and shows them at /rankings.

  --database FILE  the SQLite file that holds them; created if it is missing
  --port N         the port to listen on (default 8737; 0 takes any free one)
  --bind ADDRESS   the IPv4 or IPv6 address to listen on (default 127.0.0.1)
  --help           show this text
)";

struct command_line {
    std::string database_file;
    std::uint16_t port = 8737;
    std::string address = "127.0.0.1";
    bool help = false;
};

/// Reads the arguments that follow the program's name. Throws `std::runtime_error` with a line for the user.
command_line parse_command_line(std::span<const char* const> arguments);

} // namespace briskamot::server

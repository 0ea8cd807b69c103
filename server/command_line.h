// The options of briskamot-server.
#pragma once

#include "server/client_host.h"
#include "server/write_budget.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace briskamot::server {

inline constexpr std::string_view usage = R"(Usage: briskamot-server --database FILE [--port N] [--bind ADDRESS]
                        [--per-address N] [--request-seconds N] [--max-connections N]
                        [--ipv6-prefix N] [--ipv6-home-prefix N] [--ipv6-site-prefix N]
                        [--trusted-proxy ADDRESS]...
                        [--posts-per-minute N] [--post-burst N]
                        [--registrations-per-hour N] [--registration-burst N]

Keeps BRISKAMOT's player names and world rankings, and shows them at /rankings.

  --database FILE             the SQLite file that holds them; created if it is missing
  --port N                    the port to listen on (default 8737; 0 takes any free one)
  --bind ADDRESS              the IPv4 or IPv6 address to listen on (default 127.0.0.1)
  --per-address N             the connections that one client host may hold open at once (default 32)
  --request-seconds N         the time in which a request must arrive whole (default 10)
  --max-connections N         the connections held open at once, at most (default 2048)
  --ipv6-prefix N             the leading bits that name an IPv6 client host (default 64)
  --ipv6-home-prefix N        the leading bits that name the home that holds it, no more than the host's (default
                              56); a home may hold an eighth of the connections and write as much as 4 hosts
  --ipv6-site-prefix N        the leading bits that name the site that holds that, no more than the home's (default
                              48); a site may hold a quarter of the connections and write as much as 8 hosts
  --trusted-proxy ADDRESS     a proxy whose X-Forwarded-For names the client; may be given again
  --posts-per-minute N        the scores that one host may post each minute, once its burst is spent (default 60)
  --post-burst N              the scores that one host may post at once (default 120)
  --registrations-per-hour N  the names that one host may register each hour, once its burst is spent (default 60)
  --registration-burst N      the names that one host may register at once (default 60)
  --help                      show this text
)";

struct command_line {
    std::string database_file;
    std::uint16_t port = 8737;
    std::string address = "127.0.0.1";
    unsigned per_address = 32;
    unsigned request_seconds = 10;
    unsigned max_connections = 2048;
    host_rules hosts;
    // A class of thirty behind one school's address, each finishing a level a minute, posts 30 scores a minute and
    // registers 30 names once, all at the same moment at worst. A flood is held to a score a second and a name a
    // minute.
    write_budget score_posts{.per_second = 60 / 60.0, .burst = 120};
    write_budget registrations{.per_second = 60 / 3600.0, .burst = 60};
    bool help = false;
};

/// Reads the arguments that follow the program's name. Throws `std::runtime_error` with a line for the user.
command_line parse_command_line(std::span<const char* const> arguments);

} // namespace briskamot::server

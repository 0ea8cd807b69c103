/*
 * Turns the arguments into a `command_line` that starts from its defaults, each option overwriting
 * its own field as the loop reaches it, so of an option given twice the last counts, while trusted
 * proxies add up. Numbers and proxy addresses are checked as they are read, and whatever is wrong
 * leaves through `misuse` as an exception. The checks that need every option, on the database file
 * and on how the IPv6 prefixes nest, wait until the loop is done.
 */
#include "server/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

namespace briskamot::server {
namespace {

[[noreturn]] void misuse(std::string_view what) {
    throw std::runtime_error{fmt::format("{} (see --help)", what)};
}

// Where a caller names no type, `Number` is that of `least`, so `1u` reads an `unsigned`. Both
// bounds are allowed values.
template <class Number>
Number parse_number(std::string_view option, std::string_view text, Number least = 0,
                    Number most = std::numeric_limits<Number>::max()) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that it cannot use, so "80x" shows only in `end`.
    // It reports an empty text, a minus sign before an unsigned number, and a number too large for
    // the type, such as 70000 for a port.
    if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most)
        misuse(fmt::format("{} must be a number from {} to {}", option, least, most));
    return number;
}

ip_address parse_address(std::string_view option, std::string_view text) {
    const auto address = parse_ip_address(text);
    if (!address) misuse(fmt::format("{} must be an IPv4 or IPv6 address", option));
    return *address;
}

/// Where the host's prefix is given shorter than a default, a home or a site that is not given takes the host's, and so
/// is counted once, as the host: a server that counted each /48 as a host goes on doing so.
void nest_ipv6_prefixes(host_rules& hosts, std::optional<unsigned> home, std::optional<unsigned> site) {
    // The home comes first, since the site's default is cut to it. With only `--ipv6-prefix 48`
    // given, the home becomes min(56, 48) = 48 and the site min(48, 48) = 48, which nest. With
    // `--ipv6-home-prefix 60` as well, 60 > 48 is refused, since a given value is never cut.
    hosts.ipv6_home_prefix = home.value_or(std::min(hosts.ipv6_home_prefix, hosts.ipv6_prefix));
    hosts.ipv6_site_prefix = site.value_or(std::min(hosts.ipv6_site_prefix, hosts.ipv6_home_prefix));
    if (hosts.ipv6_site_prefix > hosts.ipv6_home_prefix || hosts.ipv6_home_prefix > hosts.ipv6_prefix)
        misuse(fmt::format("the IPv6 prefixes must nest: --ipv6-site-prefix {} <= --ipv6-home-prefix {} <= "
                           "--ipv6-prefix {}",
                           hosts.ipv6_site_prefix, hosts.ipv6_home_prefix, hosts.ipv6_prefix));
}

} // namespace

command_line parse_command_line(std::span<const char* const> arguments) {
    command_line options;
    // Kept apart from `options.hosts` to tell a prefix that was given from a default, and so that
    // the order of the options does not matter.
    std::optional<unsigned> home_prefix;
    std::optional<unsigned> site_prefix;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the argument after the option, whatever it looks like, and moves `next` past it,
        // so the loop goes on at the next option. Call it once for each option.
        const auto value = [&] {
            if (next == arguments.end()) misuse(fmt::format("{} needs a value", option));
            return *next++;
        };
        // Drops what was read so far and asks for no database, but a mistake before `--help` has
        // already thrown.
        if (option == "--help") return {.help = true};
        if (option == "--database")
            options.database_file = value();
        else if (option == "--port")
            options.port = parse_number<std::uint16_t>(option, value());
        else if (option == "--per-address")
            options.per_address = parse_number(option, value(), 1u);
        else if (option == "--request-seconds")
            options.request_seconds = parse_number(option, value(), 1u);
        else if (option == "--max-connections")
            options.max_connections = parse_number(option, value(), 1u);
        else if (option == "--ipv6-prefix")
            options.hosts.ipv6_prefix = parse_number<unsigned>(option, value(), 1u, 128u);
        else if (option == "--ipv6-home-prefix")
            home_prefix = parse_number<unsigned>(option, value(), 1u, 128u);
        else if (option == "--ipv6-site-prefix")
            site_prefix = parse_number<unsigned>(option, value(), 1u, 128u);
        else if (option == "--trusted-proxy")
            options.hosts.trusted_proxies.push_back(parse_address(option, value()));
        else if (option == "--posts-per-minute")
            options.score_posts.per_second = parse_number(option, value(), 1u) / 60.0;
        else if (option == "--post-burst")
            options.score_posts.burst = parse_number(option, value(), 1u);
        else if (option == "--registrations-per-hour")
            options.registrations.per_second = parse_number(option, value(), 1u) / 3600.0;
        else if (option == "--registration-burst")
            options.registrations.burst = parse_number(option, value(), 1u);
        else if (option == "--bind")
            options.address = value();
        else
            misuse(fmt::format("unknown option {}", option));
    }
    if (options.database_file.empty()) misuse("--database FILE is required");
    nest_ipv6_prefixes(options.hosts, home_prefix, site_prefix);
    return options;
}

} // namespace briskamot::server

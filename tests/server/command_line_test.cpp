#include "server/command_line.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace briskamot::server {
namespace {

TEST(command_line, takes_ipv6_prefixes_that_nest_and_refuses_the_others) {
    const struct {
        std::vector<const char*> prefixes;
        unsigned host, home, site;
    } nested[] = {
        {{}, 64, 56, 48},
        {{"--ipv6-home-prefix", "60", "--ipv6-site-prefix", "32"}, 64, 60, 32},
        {{"--ipv6-prefix", "128"}, 128, 56, 48},
        // A host's prefix shorter than a default takes the place of what is not given, so each is counted once.
        {{"--ipv6-prefix", "52"}, 52, 52, 48},
        {{"--ipv6-prefix", "48"}, 48, 48, 48},
        {{"--ipv6-prefix", "56", "--ipv6-site-prefix", "56"}, 56, 56, 56},
        {{"--ipv6-home-prefix", "40"}, 64, 40, 40},
    };
    for (const auto& [prefixes, host, home, site] : nested) {
        auto arguments = prefixes;
        arguments.insert(arguments.end(), {"--database", "scores.db"});
        const auto hosts = parse_command_line(arguments).hosts;
        EXPECT_EQ(std::tuple(hosts.ipv6_prefix, hosts.ipv6_home_prefix, hosts.ipv6_site_prefix),
                  std::tuple(host, home, site))
            << testing::PrintToString(prefixes);
    }

    const std::vector<const char*> tangled[] = {
        {"--ipv6-home-prefix", "72"},
        {"--ipv6-site-prefix", "60"},
        {"--ipv6-prefix", "48", "--ipv6-home-prefix", "56"},
        {"--ipv6-prefix", "48", "--ipv6-site-prefix", "50"},
    };
    for (auto arguments : tangled) {
        arguments.insert(arguments.end(), {"--database", "scores.db"});
        EXPECT_THAT([&] { parse_command_line(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the IPv6 prefixes must nest")))
            << testing::PrintToString(arguments);
    }
}

} // namespace
} // namespace briskamot::server

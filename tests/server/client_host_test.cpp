#include "server/client_host.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

namespace briskamot::server {
namespace {

ip_address address(std::string_view text) {
    return parse_ip_address(text).value();
}

host host_named(std::string_view text) {
    return {address(text)};
}

TEST(client_host, counts_an_ipv6_host_by_its_prefix_and_an_ipv4_one_whole) {
    const host_rules rules;
    EXPECT_EQ(host_of(address("2001:db8:1:2:aaaa::1"), rules), host_named("2001:db8:1:2::"));
    EXPECT_EQ(host_of(address("2001:db8:1:2:ffff:ffff:ffff:ffff"), rules), host_named("2001:db8:1:2::"));
    EXPECT_NE(host_of(address("2001:db8:1:3::1"), rules), host_named("2001:db8:1:2::"));
    EXPECT_EQ(host_of(address("::ffff:192.0.2.7"), rules), host_of(address("192.0.2.7"), rules));
    EXPECT_NE(host_of(address("192.0.2.7"), rules), host_of(address("192.0.2.8"), rules));

    EXPECT_EQ(host_of(address("2001:db8:1:2:aaaa::1"), {.ipv6_prefix = 60}), host_named("2001:db8:1::"));
    EXPECT_EQ(host_of(address("2001:db8:1:2:aaaa::1"), {.ipv6_prefix = 128}), host_named("2001:db8:1:2:aaaa::1"));
}

TEST(client_host, counts_an_ipv6_host_in_its_home_and_its_site_too_and_each_prefix_once) {
    const auto v6 = address("2001:db8:1:2ab:cd::1");
    const struct {
        ip_address address;
        host_rules rules;
        std::array<std::optional<std::string_view>, every_level.size()> counted_as;
    } cases[] = {
        {v6, {}, {"2001:db8:1:2ab::", "2001:db8:1:200::", "2001:db8:1::"}},
        {v6, {.ipv6_prefix = 60}, {"2001:db8:1:2a0::", "2001:db8:1:200::", "2001:db8:1::"}},
        {v6, {.ipv6_prefix = 128}, {"2001:db8:1:2ab:cd::1", "2001:db8:1:200::", "2001:db8:1::"}},
        {v6,
         {.ipv6_prefix = 64, .ipv6_home_prefix = 60, .ipv6_site_prefix = 32},
         {"2001:db8:1:2ab::", "2001:db8:1:2a0::", "2001:db8::"}},
        // A prefix as long as the level below it is that level.
        {v6, {.ipv6_prefix = 56}, {"2001:db8:1:200::", std::nullopt, "2001:db8:1::"}},
        {v6, {.ipv6_home_prefix = 48}, {"2001:db8:1:2ab::", "2001:db8:1::", std::nullopt}},
        {v6, {.ipv6_prefix = 48, .ipv6_home_prefix = 48}, {"2001:db8:1::", std::nullopt, std::nullopt}},
        // IPv4 hosts stay on their own, however they are written.
        {address("192.0.2.7"), {}, {"192.0.2.7", std::nullopt, std::nullopt}},
        {address("::ffff:192.0.2.7"), {}, {"192.0.2.7", std::nullopt, std::nullopt}},
    };
    for (const auto& [counted, rules, counted_as] : cases) {
        client expected;
        for (std::size_t i = 0; i < counted_as.size(); ++i)
            if (counted_as[i]) expected.levels[i] = host_named(*counted_as[i]);
        EXPECT_EQ(client_of(counted, rules), expected) << counted_as[0].value() << " /" << rules.ipv6_prefix;
    }
}

TEST(client_host, reads_a_peer_of_either_family) {
    sockaddr_in ipv4{.sin_family = AF_INET, .sin_addr = {htonl(0xc0000207)}};
    EXPECT_EQ(peer_address(reinterpret_cast<const sockaddr*>(&ipv4)), address("192.0.2.7"));
    sockaddr_in6 ipv6{.sin6_family = AF_INET6, .sin6_addr = IN6ADDR_LOOPBACK_INIT};
    EXPECT_EQ(peer_address(reinterpret_cast<const sockaddr*>(&ipv6)), address("::1"));
    const sockaddr unix_socket{.sa_family = AF_UNIX};
    EXPECT_FALSE(peer_address(&unix_socket));

    for (const auto* none : {"", "192.0.2", "192.0.2.7:80", "[::1]", "2001:db8::1/64", "example.org"})
        EXPECT_FALSE(parse_ip_address(none)) << none;
}

TEST(client_host, believes_the_forwarded_client_of_a_trusted_proxy_alone) {
    const host_rules rules{.trusted_proxies = {address("10.0.0.1"), address("2001:db8::1")}};
    const auto proxy = address("10.0.0.1");
    const struct {
        ip_address peer;
        std::optional<std::string_view> forwarded_for;
        std::string_view counted_as;
    } cases[] = {
        {proxy, "198.51.100.4", "198.51.100.4"},
        // The entries before the last come from the client, who may write anything.
        {proxy, "203.0.113.9, 198.51.100.4", "198.51.100.4"},
        {proxy, " 198.51.100.4:41234 ", "198.51.100.4"},
        {proxy, "2001:db8:5:6::7", "2001:db8:5:6::"},
        {proxy, "[2001:db8:5:6::7]:443", "2001:db8:5:6::"},
        {address("2001:db8::1"), "::ffff:198.51.100.4", "198.51.100.4"},
        // A proxy that names nobody speaks for itself.
        {proxy, std::nullopt, "10.0.0.1"},
        {proxy, "", "10.0.0.1"},
        {proxy, "198.51.100.4, unknown", "10.0.0.1"},
        // Anyone else's header is not read.
        {address("10.0.0.2"), "198.51.100.4", "10.0.0.2"},
    };
    for (const auto& [peer, forwarded_for, counted_as] : cases)
        EXPECT_EQ(client_of(peer, forwarded_for, rules), client_of(address(counted_as), rules))
            << forwarded_for.value_or("(none)");
}

} // namespace
} // namespace briskamot::server

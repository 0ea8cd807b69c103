#include "server/client_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace briskamot::server {
namespace {

constexpr std::array<std::uint8_t, 12> ipv4_mapped_prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

bool is_ipv4(const ip_address& address) {
    return std::equal(ipv4_mapped_prefix.begin(), ipv4_mapped_prefix.end(), address.begin());
}

ip_address from_ipv4(const in_addr& ipv4) {
    ip_address address{};
    std::ranges::copy(ipv4_mapped_prefix, address.begin());
    std::memcpy(address.data() + ipv4_mapped_prefix.size(), &ipv4, sizeof ipv4);
    return address;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// The first `bits` bits of the address, and zeros after them.
host cut_to(const ip_address& address, unsigned bits) {
    host prefix{address};
    const auto whole_bytes = bits / 8;
    if (whole_bytes < prefix.bytes.size()) {
        prefix.bytes[whole_bytes] &= static_cast<std::uint8_t>(0xff00 >> (bits % 8));
        std::fill(prefix.bytes.begin() + whole_bytes + 1, prefix.bytes.end(), 0);
    }
    return prefix;
}

/// Some proxies add the client's port: 192.0.2.7:41234, [2001:db8::7]:41234.
std::string_view without_port(std::string_view entry) {
    if (entry.starts_with('[')) return entry.substr(1, entry.find(']') - 1);
    if (std::ranges::count(entry, ':') == 1) return entry.substr(0, entry.find(':'));
    return entry;
}

} // namespace

std::optional<ip_address> parse_ip_address(std::string_view text) {
    const std::string terminated{text};
    if (in_addr ipv4{}; inet_pton(AF_INET, terminated.c_str(), &ipv4) == 1) return from_ipv4(ipv4);
    ip_address ipv6{};
    if (inet_pton(AF_INET6, terminated.c_str(), ipv6.data()) == 1) return ipv6;
    return std::nullopt;
}

std::optional<ip_address> peer_address(const sockaddr* peer) {
    if (peer->sa_family == AF_INET) return from_ipv4(reinterpret_cast<const sockaddr_in*>(peer)->sin_addr);
    if (peer->sa_family != AF_INET6) return std::nullopt;
    ip_address ipv6{};
    std::memcpy(ipv6.data(), &reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr, ipv6.size());
    return ipv6;
}

host host_of(const ip_address& address, const host_rules& rules) {
    if (is_ipv4(address)) return {address};
    return cut_to(address, rules.ipv6_prefix);
}

client client_of(const ip_address& address, const host_rules& rules) {
    client counted;
    counted.at(level::host) = host_of(address, rules);
    if (is_ipv4(address)) return counted;
    auto narrowest = rules.ipv6_prefix;
    for (const auto& [where, bits] :
         {std::pair{level::home, rules.ipv6_home_prefix}, std::pair{level::site, rules.ipv6_site_prefix}})
        if (bits < narrowest) {
            counted.at(where) = cut_to(address, bits);
            narrowest = bits;
        }
    return counted;
}

bool is_trusted_proxy(const ip_address& address, const host_rules& rules) {
    return std::ranges::find(rules.trusted_proxies, address) != rules.trusted_proxies.end();
}

client client_of(const ip_address& peer, std::optional<std::string_view> forwarded_for, const host_rules& rules) {
    if (forwarded_for && is_trusted_proxy(peer, rules)) {
        const auto last = trimmed(forwarded_for->substr(forwarded_for->rfind(',') + 1));
        if (const auto named = parse_ip_address(without_port(last))) return client_of(*named, rules);
    }
    return client_of(peer, rules);
}

} // namespace briskamot::server

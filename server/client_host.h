// Who a connection speaks for, as every limit counts it: a host, not an address, and on IPv6 the wider prefixes that
// hold it as well. One machine on IPv6 owns a whole prefix, one customer owns many, and a proxy that the server trusts
// speaks for the clients behind it.
#pragma once

#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace briskamot::server {

/// An IPv6 address, with an IPv4 one written as IPv4-mapped, so that the two spellings of it are one address.
using ip_address = std::array<std::uint8_t, 16>;

/// An IPv4 or IPv6 address as text, without port or brackets. Nothing if it is none.
std::optional<ip_address> parse_ip_address(std::string_view text);

/// A connection's peer. Nothing for an address family other than IPv4 and IPv6.
std::optional<ip_address> peer_address(const sockaddr* peer);

/// An IPv4 address whole; an IPv6 address cut to a prefix.
struct host {
    ip_address bytes{};
    friend bool operator==(const host&, const host&) = default;
};

/// Where a client is counted, from the narrowest: its host, then on IPv6 the home and the site whose prefixes hold it,
/// as a provider hands out a /64 to each machine, a /56 to each home and a /48 to each site. Each has limits of its
/// own.
enum class level : std::uint8_t { host, home, site };
inline constexpr std::array every_level{level::host, level::home, level::site};

/// Whom a connection counts as at each level. An IPv4 address is a host on its own, with no home nor site.
struct client {
    std::array<std::optional<host>, every_level.size()> levels;

    std::optional<host>& at(level where) { return levels[static_cast<std::size_t>(where)]; }
    const std::optional<host>& at(level where) const { return levels[static_cast<std::size_t>(where)]; }
    friend bool operator==(const client&, const client&) = default;
};

struct host_rules {
    /// The bits of an IPv6 address that name its host, from 1 to 128.
    unsigned ipv6_prefix = 64;
    /// The bits that name the home and the site that hold a host. One that is no shorter than the level below it would
    /// only count the same clients again, so it is not counted.
    unsigned ipv6_home_prefix = 56;
    unsigned ipv6_site_prefix = 48;
    /// The proxies whose X-Forwarded-For names the client.
    std::vector<ip_address> trusted_proxies;
};

host host_of(const ip_address& address, const host_rules& rules);

client client_of(const ip_address& address, const host_rules& rules);

bool is_trusted_proxy(const ip_address& address, const host_rules& rules);

/// Whom a request counts as: the client that the last entry of `forwarded_for` names where the peer is a trusted
/// proxy, else the peer itself. The last entry is the one that the proxy wrote; the ones before it come from the
/// client, who may write anything. A proxy that names nobody, or no address, speaks for itself.
client client_of(const ip_address& peer, std::optional<std::string_view> forwarded_for, const host_rules& rules);

} // namespace briskamot::server

template <>
struct std::hash<briskamot::server::host> {
    std::size_t operator()(const briskamot::server::host& host) const noexcept {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(host.bytes.data()), host.bytes.size()});
    }
};

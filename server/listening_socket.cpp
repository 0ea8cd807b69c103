/*
 * Turns a numeric address and a port into a TCP socket that already listens, or throws. The
 * constructor parses the address, opens a socket of the family found, IPv4 or IPv6, then binds it
 * and starts listening; the object owns the descriptor from then on and closes it when destroyed.
 * The URL is asked of the socket itself, so it holds the real port even when port 0 was requested.
 */
#include "server/listening_socket.h"

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace briskamot::server {
namespace {

using socket_address = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

socket_address parse_address(const std::string& address, std::uint16_t port) {
    // With these flags no name is looked up, so "localhost" is refused.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        throw std::runtime_error{fmt::format("cannot listen on {}: not an IP address", address)};
    return {found, freeaddrinfo};
}

// Stops at the first call that fails, so `errno` still tells the caller why.
bool start_listening(int descriptor, const addrinfo& where) {
    // Without this a restarted server could not have its port back until the old connections had timed out.
    const int reuse = 1;
    return setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
           bind(descriptor, where.ai_addr, where.ai_addrlen) == 0 && listen(descriptor, SOMAXCONN) == 0;
}

} // namespace

listening_socket::listening_socket(const std::string& address, std::uint16_t port) {
    const auto where = parse_address(address, port);
    descriptor_ = socket(where->ai_family, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (descriptor_ >= 0 && start_listening(descriptor_, *where)) return;

    // Saved first, since `close` may change `errno`. The descriptor is closed by hand because no
    // destructor runs for an object whose constructor throws.
    const int reason = errno;
    if (descriptor_ >= 0) close(descriptor_);
    throw std::system_error{reason, std::generic_category(), fmt::format("cannot listen on {} port {}", address, port)};
}

listening_socket::~listening_socket() {
    close(descriptor_);
}

std::string listening_socket::url() const {
    sockaddr_storage storage{};
    auto* bound = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    char host[NI_MAXHOST];
    char port[NI_MAXSERV];
    if (getsockname(descriptor_, bound, &size) != 0 ||
        getnameinfo(bound, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        throw std::runtime_error{"cannot tell the server's own address"};
    return storage.ss_family == AF_INET6 ? fmt::format("http://[{}]:{}", host, port)
                                         : fmt::format("http://{}:{}", host, port);
}

} // namespace briskamot::server

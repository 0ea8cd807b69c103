#include "connection.h"

#include "rig/checked.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace briskamot::server {
namespace {

struct socket_addresses {
    sockaddr_storage from{};
    sockaddr_storage to{};
    socklen_t size = 0;
};

socket_addresses addresses(int port, const char* source) {
    socket_addresses both;
    if (in6_addr ipv6{}; inet_pton(AF_INET6, source, &ipv6) == 1) {
        reinterpret_cast<sockaddr_in6&>(both.from) = {.sin6_family = AF_INET6, .sin6_addr = ipv6};
        reinterpret_cast<sockaddr_in6&>(both.to) = {
            .sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_addr = in6addr_loopback};
        both.size = sizeof(sockaddr_in6);
        return both;
    }
    in_addr ipv4{};
    checked(inet_pton(AF_INET, source, &ipv4));
    reinterpret_cast<sockaddr_in&>(both.from) = {.sin_family = AF_INET, .sin_addr = ipv4};
    reinterpret_cast<sockaddr_in&>(both.to) = {
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    both.size = sizeof(sockaddr_in);
    return both;
}

bool is_readable_within(int socket, std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return checked(poll(&watched, 1, static_cast<int>(wait.count()))) > 0;
}

} // namespace

connection::connection(int port, const char* source) {
    const auto [from, to, size] = addresses(port, source);
    socket_ = checked(socket(from.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval waits{.tv_sec = patience.count()};
    checked(setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &waits, sizeof waits));
    // A source that is only routed to the loopback device, and not given to it, cannot be bound without this.
    const int unassigned = 1;
    checked(setsockopt(socket_, IPPROTO_IP, IP_FREEBIND, &unassigned, sizeof unassigned));
    checked(bind(socket_, reinterpret_cast<const sockaddr*>(&from), size));
    checked(connect(socket_, reinterpret_cast<const sockaddr*>(&to), size));
}

connection::~connection() {
    close(socket_);
}

void connection::send(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(checked(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

void connection::send_pieces_at_once() const {
    const int at_once = 1;
    checked(setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &at_once, sizeof at_once));
}

bool connection::send_now(std::string_view bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
}

std::string connection::receive() const {
    std::string received;
    char buffer[4096];
    while (const auto size = checked(recv(socket_, buffer, sizeof buffer, 0))) received.append(buffer, size);
    return received;
}

bool connection::is_closed_within(std::chrono::milliseconds wait) const {
    if (!is_readable_within(socket_, wait)) return false;
    char byte = 0;
    return recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
}

bool connection::is_over_within(std::chrono::milliseconds wait) const {
    return is_readable_within(socket_, wait);
}

} // namespace briskamot::server

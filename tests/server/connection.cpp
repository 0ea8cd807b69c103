#include "connection.h"

#include "rig/checked.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace briskamot::server {

connection::connection(int port, const char* source)
    : socket_{checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))} {
    const timeval waits{.tv_sec = patience.count()};
    checked(setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &waits, sizeof waits));
    sockaddr_in address{.sin_family = AF_INET};
    checked(inet_pton(AF_INET, source, &address.sin_addr));
    checked(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    checked(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

connection::~connection() {
    close(socket_);
}

void connection::send(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(checked(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

std::string connection::receive() const {
    std::string received;
    char buffer[4096];
    while (const auto size = checked(recv(socket_, buffer, sizeof buffer, 0))) received.append(buffer, size);
    return received;
}

bool connection::is_closed_within(std::chrono::milliseconds wait) const {
    pollfd watched{.fd = socket_, .events = POLLIN};
    if (checked(poll(&watched, 1, static_cast<int>(wait.count()))) == 0) return false;
    char byte = 0;
    return recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
}

} // namespace briskamot::server

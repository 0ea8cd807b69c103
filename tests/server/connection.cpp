#include "connection.h"

#include "rig/checked.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace briskamot::server {

connection::connection(int port) : socket_{checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))} {
    // Less than the server gives an idle connection, so that a server blocked by one cannot pass by outwaiting it.
    const timeval patience{.tv_sec = 20};
    checked(setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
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

} // namespace briskamot::server

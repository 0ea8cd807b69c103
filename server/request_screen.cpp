#include "server/request_screen.h"

#include "server/request_head.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

namespace briskamot::server {
namespace {

std::string_view reason_phrase(unsigned status) {
    switch (status) {
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 505: return "HTTP Version Not Supported";
    default: return "Bad Request";
    }
}

/// Nothing else has been sent on the connection, so the short answer fits in its buffer at once. The connection is
/// then read to its end: what the client sent and the server did not read would make closing reset it, and the client
/// could lose the answer.
void answer(int socket, const reply& refusal) {
    const auto bytes = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: {}"
                                   "\r\n\r\n{}",
                                   refusal.status, reason_phrase(refusal.status), refusal.content_type,
                                   refusal.body.size(), refusal.body);
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
}

/// Reads what has come of a connection that was answered, and forgets it. False once the client has closed it.
bool discard_what_came(int socket) {
    char buffer[16384];
    for (int reads = 0; reads < 4; ++reads)
        if (const auto size = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT); size <= 0)
            return size < 0 && (errno == EAGAIN || errno == EINTR);
    return true;
}

std::string address_of(const sockaddr_storage& peer) {
    const auto bytes = [](const auto& address) {
        return std::string{reinterpret_cast<const char*>(&address), sizeof address};
    };
    return peer.ss_family == AF_INET6 ? bytes(reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                                      : bytes(reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
}

/// The bytes already there stay there, since they are only peeked at; the socket counts as readable again once it
/// holds more than `bytes`.
void wait_for_more_than(int socket, int bytes) {
    const int least = bytes + 1;
    setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &least, sizeof least);
}

/// For `poll`, which waits in milliseconds.
int milliseconds_until(std::chrono::steady_clock::time_point due) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, INT_MAX));
}

} // namespace

request_screen::request_screen(const listening_socket& socket, const connection_limits& limits)
    : listening_{socket.descriptor()}, limits_{limits}, wake_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)} {
    if (wake_ < 0) throw std::system_error{errno, std::generic_category(), "cannot start screening connections"};
}

request_screen::~request_screen() {
    for (const auto& connection : waiting_)
        if (!connection.with_library) close(connection.socket);
    close(wake_);
}

void request_screen::serve(std::stop_token stop, const hand_over& to_library) {
    const std::stop_callback wake{stop, [this] { eventfd_write(wake_, 1); }};
    std::vector<pollfd> polled;
    std::vector<entry> looked_at;
    std::vector<entry> whole;
    while (!stop.stop_requested()) {
        int wait = -1;
        {
            const std::scoped_lock lock{mutex_};
            polled.assign({{.fd = wake_, .events = POLLIN}, {.fd = listening_, .events = POLLIN}});
            looked_at.clear();
            for (auto connection = waiting_.begin(); connection != waiting_.end(); ++connection)
                if (!connection->with_library) {
                    polled.push_back({.fd = connection->socket, .events = POLLIN | POLLRDHUP});
                    looked_at.push_back(connection);
                }
            if (!waiting_.empty()) wait = milliseconds_until(waiting_.front().deadline);
        }
        poll(polled.data(), polled.size(), wait);

        // Only this thread drops a connection that the library does not have.
        whole.clear();
        {
            const std::scoped_lock lock{mutex_};
            for (std::size_t i = 0; i < looked_at.size(); ++i)
                if (const auto events = polled[i + 2].revents)
                    look_at(looked_at[i], events & (POLLRDHUP | POLLHUP | POLLERR), whole);
            cut_off_the_late();
            if (polled[1].revents) accept_all();
        }
        for (const auto connection : whole) {
            const int socket = connection->socket;
            if (!to_library(socket, reinterpret_cast<const sockaddr*>(&connection->peer), connection->peer_size))
                forget(socket);
        }
    }
}

void request_screen::forget(int socket) {
    const std::scoped_lock lock{mutex_};
    if (const auto found = by_socket_.find(socket); found != by_socket_.end()) drop(found->second);
}

/// One past a limit is closed at once. Out of files, the rest wait in the queue.
void request_screen::accept_all() {
    for (;;) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;
        // A number still held here belongs to a connection that the library closed without a word.
        if (const auto stale = by_socket_.find(socket); stale != by_socket_.end()) drop(stale->second);

        auto address = address_of(peer);
        const auto from_there = per_address_.find(address);
        if (by_socket_.size() >= limits_.total ||
            (from_there != per_address_.end() && from_there->second >= limits_.per_address)) {
            close(socket);
            continue;
        }
        ++per_address_[address];
        waiting_.push_back({.socket = socket,
                            .peer = peer,
                            .peer_size = size,
                            .address = std::move(address),
                            .deadline = clock::now() + limits_.request_time});
        by_socket_.emplace(socket, std::prev(waiting_.end()));
    }
}

void request_screen::look_at(entry connection, bool ended, std::vector<entry>& whole) {
    if (connection->answered) return drain(connection);
    const int socket = connection->socket;
    char received[largest_head + largest_chunked_body + 1];
    const auto size = recv(socket, received, sizeof received, MSG_PEEK | MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (size <= 0) {
        close(socket);
        drop(connection);
        return;
    }

    const auto check = connection->head.read({received, static_cast<std::size_t>(size)});
    if (check.refusal) {
        answer(socket, *check.refusal);
        connection->answered = true;
        wait_for_more_than(socket, 0);
        drain(connection);
    } else if (check.whole) {
        wait_for_more_than(socket, 0);
        connection->with_library = true;
        whole.push_back(connection);
    } else if (ended) {
        close(socket);
        drop(connection);
    } else {
        wait_for_more_than(socket, static_cast<int>(size));
    }
}

void request_screen::drain(entry connection) {
    if (discard_what_came(connection->socket)) return;
    close(connection->socket);
    drop(connection);
}

/// One that the library has is shut down, and the library closes it as it closes any other.
void request_screen::cut_off_the_late() {
    const auto now = clock::now();
    while (!waiting_.empty() && waiting_.front().deadline <= now) {
        const auto late = waiting_.begin();
        if (!late->with_library) {
            close(late->socket);
            drop(late);
            continue;
        }
        shutdown(late->socket, SHUT_RDWR);
        late->cut_off = true;
        cut_off_.splice(cut_off_.end(), waiting_, late);
    }
}

void request_screen::drop(entry connection) {
    by_socket_.erase(connection->socket);
    if (const auto from_there = per_address_.find(connection->address); --from_there->second == 0)
        per_address_.erase(from_there);
    (connection->cut_off ? cut_off_ : waiting_).erase(connection);
}

} // namespace briskamot::server

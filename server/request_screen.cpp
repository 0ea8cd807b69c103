#include "server/request_screen.h"

#include <fmt/core.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

namespace briskamot::server {
namespace {

/// So that a flood of newcomers cannot take a whole turn from the connections already there, nor the other way round.
constexpr int accepts_per_turn = 64;
constexpr int events_per_turn = 256;

/// Each look peeks at all that a connection has sent, so a request may take only so many: a game's request comes in one
/// or two pieces, and a browser's in a few, while a head that grows a byte at a time would be read again for each.
/// Past the first few, a request is looked at again only a while after each look.
constexpr unsigned quick_looks = 8;
constexpr unsigned most_looks = 32;
constexpr std::chrono::milliseconds slow_look_interval{50};
/// How many connections may be looked at before one gives its place to a newcomer, each of whose requests may have
/// come whole.
constexpr int most_looks_for_room = 8;

std::string_view reason_phrase(unsigned status) {
    switch (status) {
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Bad Request";
    }
}

/// Nothing else has been sent on the connection, so the short answer fits in its buffer at once, and sending it never
/// waits.
void answer(int socket, const reply& refusal) {
    const auto bytes = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: {}"
                                   "\r\n\r\n{}",
                                   refusal.status, reason_phrase(refusal.status), refusal.content_type,
                                   refusal.body.size(), refusal.body);
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
}

/// What the client sent and the server did not read would make closing reset the connection, and the client could
/// lose the answer. Reads what has come, and forgets it; false once the client has closed the connection.
bool discard_what_came(int socket) {
    char buffer[16384];
    for (int reads = 0; reads < 4; ++reads)
        if (const auto size = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT); size <= 0)
            return size < 0 && (errno == EAGAIN || errno == EINTR);
    return true;
}

/// For a connection that holds no place: a client that goes on sending may still get the answer.
void turn_away(int socket, std::string_view reason) {
    answer(socket, refusal(503, reason));
    discard_what_came(socket);
    close(socket);
}

/// The bytes already there stay there, since they are only peeked at; the socket counts as readable again once it
/// holds `bytes`, so a body whose length is known wakes the screen once, when it is all there.
void wait_for(int socket, std::size_t bytes) {
    const int least = static_cast<int>(std::min<std::size_t>(bytes, INT_MAX));
    setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &least, sizeof least);
}

/// For `epoll_wait`, which waits in milliseconds.
int milliseconds_until(std::chrono::steady_clock::time_point due) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, INT_MAX));
}

/// The screen peeks at what a connection has sent, and the system walks its queue of packets from the first for each
/// of them that a peek reads, so a head sent a byte a packet would cost the square of its length at each look. With
/// little room, the system packs what waits into few packets before it takes more, and a request of the largest size
/// still fits.
void keep_the_queue_short(int socket) {
    constexpr int room = 2 * (largest_head + largest_chunked_body);
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
}

void watch(int events, int socket) {
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
    if (epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) != 0)
        throw std::system_error{errno, std::generic_category(), "cannot watch a connection"};
}

/// Whether what a connection sends wakes the screen, or only its closing does. Once more is awaited, bytes that are
/// already there wake it at once.
void await_bytes(int events, int socket, bool bytes) {
    epoll_event event{.events = bytes ? EPOLLIN | EPOLLRDHUP : EPOLLRDHUP, .data = {.fd = socket}};
    epoll_ctl(events, EPOLL_CTL_MOD, socket, &event);
}

} // namespace

request_screen::request_screen(const listening_socket& socket, const connection_limits& limits)
    : listening_{socket.descriptor()},
      limits_{limits},
      wake_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)},
      events_{epoll_create1(EPOLL_CLOEXEC)},
      places_{limits.per_host, limits.total} {
    if (wake_ < 0 || events_ < 0)
        throw std::system_error{errno, std::generic_category(), "cannot start screening connections"};
    watch(events_, wake_);
    watch(events_, listening_);
}

request_screen::~request_screen() {
    for (const auto& connection : connections_)
        if (connection.now == stage::reading || connection.now == stage::answered) close(connection.socket);
    close(events_);
    close(wake_);
}

void request_screen::serve(std::stop_token stop, const hand_over& to_library) {
    const std::stop_callback wake{stop, [this] { eventfd_write(wake_, 1); }};
    epoll_event events[events_per_turn];
    std::vector<entry> whole;
    while (!stop.stop_requested()) {
        const auto due = next_due();
        const int wait = due ? milliseconds_until(*due) : -1;
        const int ready = epoll_wait(events_, events, events_per_turn, wait);
        take_back_forgotten();
        for (int i = 0; i < ready; ++i) {
            const int socket = events[i].data.fd;
            if (socket == wake_) {
                eventfd_t count = 0;
                eventfd_read(wake_, &count);
            } else if (const auto found = by_socket_.find(socket); found != by_socket_.end()) {
                look_at(found->second, events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR), whole);
            }
        }
        look_again_at_the_slow();
        cut_off_the_late();
        // In every turn, and not only in those where the listening socket's turn has come among thousands of others.
        // Last, since a newcomer may take the number or the place of a connection that the turn looked at.
        accept_some(whole);

        for (const auto connection : whole) {
            connection->handed = true;
            if (!to_library(connection->socket, reinterpret_cast<const sockaddr*>(&connection->peer),
                            connection->peer_size, connection->answered_by)) {
                const int socket = connection->socket;
                take_back_forgotten();
                if (const auto found = by_socket_.find(socket); found != by_socket_.end()) drop(found->second);
            }
        }
        whole.clear();
    }
}

void request_screen::forget(int socket) {
    {
        const std::scoped_lock lock{forgotten_mutex_};
        forgotten_.push_back(socket);
    }
    eventfd_write(wake_, 1);
}

/// The library tells of a connection before it closes it, so a number that it forgot is taken back here before an
/// accept can give that number to another connection. Out of files, the rest wait in the queue.
void request_screen::accept_some(std::vector<entry>& whole) {
    for (int accepted = 0; accepted < accepts_per_turn; ++accepted) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;
        if (by_socket_.contains(socket)) take_back_forgotten();
        // A number still held here belongs to a connection that the library closed without a word.
        if (const auto stale = by_socket_.find(socket); stale != by_socket_.end()) drop(stale->second);
        admit(socket, peer, size, whole);
    }
}

void request_screen::admit(int socket, const sockaddr_storage& peer, socklen_t size, std::vector<entry>& whole) {
    keep_the_queue_short(socket);
    const auto address = peer_address(reinterpret_cast<const sockaddr*>(&peer));
    if (!address) return turn_away(socket, "the server takes IPv4 and IPv6 clients only");
    // A proxy speaks for many clients, and which one is only known once the head has come.
    const auto client = client_of(*address, limits_.hosts);
    if (!is_trusted_proxy(*address, limits_.hosts) && !places_.has_room_for(client))
        return turn_away(socket, "this host holds too many connections already");
    if (places_.are_all_taken() && !make_room(whole)) return turn_away(socket, "the server is full");
    connections_.push_back({.socket = socket,
                            .peer = peer,
                            .peer_size = size,
                            .address = *address,
                            .place = places_.take(client, socket),
                            .deadline = clock::now() + limits_.request_time});
    by_socket_.emplace(socket, std::prev(connections_.end()));
    try {
        watch(events_, socket);
    } catch (const std::system_error&) {
        close(socket);
        drop(std::prev(connections_.end()));
    }
}

void request_screen::look_at(entry connection, bool ended, std::vector<entry>& whole) {
    if (connection->now == stage::answered) return drain(connection);
    const int socket = connection->socket;
    char received[largest_head + largest_chunked_body + 1];
    const auto size = recv(socket, received, sizeof received, MSG_PEEK | MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (size <= 0) {
        close(socket);
        drop(connection);
        return;
    }

    const std::string_view came{received, static_cast<std::size_t>(size)};
    const bool is_new = came.size() > connection->seen;
    connection->seen = came.size();
    const bool had_head = connection->head.has_head();
    auto check = connection->head.read(came);
    // The client that a proxy speaks for is known once the head has come, and its body then waits in that one's line.
    if (!check.refusal && !had_head && connection->head.has_head() && !count_as_client(connection, came))
        check.refusal = refusal(503, "this host holds too many connections already");
    if (!check.refusal && !check.whole && !ended && is_new && ++connection->looks >= most_looks)
        check.refusal = refusal(400, fmt::format("the request came in more than {} pieces", most_looks));
    if (check.refusal) {
        answer(socket, *check.refusal);
        connection->now = stage::answered;
        wait_for(socket, 1);
        drain(connection);
    } else if (check.whole) {
        epoll_ctl(events_, EPOLL_CTL_DEL, socket, nullptr);
        wait_for(socket, 1);
        places_.keep(connection->place);
        connection->answered_by = answerer_of(connection->head.request_line(came));
        connection->now = stage::with_library;
        whole.push_back(connection);
    } else if (ended) {
        close(socket);
        drop(connection);
    } else {
        wait_for_more(connection);
    }
}

/// A body whose length is known, or a chunk whose size is, wakes the screen once; anything else at each byte, for the
/// first few looks.
void request_screen::wait_for_more(entry connection) {
    const auto awaited = connection->head.awaited();
    if (awaited > connection->seen + 1 || connection->looks < quick_looks) {
        wait_for(connection->socket, awaited);
        return;
    }
    // Even the low-water mark would not do: a socket that holds many small packets counts as readable all the same.
    await_bytes(events_, connection->socket, false);
    slow_.push_back({clock::now() + slow_look_interval, connection->socket, connection->place.came()});
}

/// Any byte from now on wakes the screen, and one that came meanwhile does so at the next turn.
void request_screen::look_again_at_the_slow() {
    const auto now = clock::now();
    while (!slow_.empty() && slow_.front().due <= now) {
        const auto [due, socket, came] = slow_.front();
        slow_.pop_front();
        const auto found = by_socket_.find(socket);
        if (found == by_socket_.end() || found->second->place.came() != came || found->second->now != stage::reading)
            continue;
        wait_for(socket, found->second->seen + 1);
        await_bytes(events_, socket, true);
    }
}

std::optional<request_screen::clock::time_point> request_screen::next_due() const {
    if (connections_.empty()) return std::nullopt;
    const auto deadline = connections_.front().deadline;
    return slow_.empty() ? deadline : std::min(deadline, slow_.front().due);
}

/// A proxy's connection counts as the proxy until its head says whom it speaks for. One that speaks for the proxy
/// itself is not held to a host's limit.
bool request_screen::count_as_client(entry connection, std::string_view received) {
    const auto client = client_of(connection->address, connection->head.forwarded_for(received), limits_.hosts);
    if (client == connection->place.holder()) return true;
    if (!places_.has_room_for(client)) return false;
    const auto came = connection->place.came();
    places_.give_back(connection->place);
    connection->place = places_.take(client, connection->socket, came);
    return true;
}

void request_screen::drain(entry connection) {
    if (discard_what_came(connection->socket)) return;
    close(connection->socket);
    drop(connection);
}

/// What has come since the last look may be a whole request, which then keeps its place, and the next is chosen. Each
/// of those was there before the newcomer, who has no place yet.
bool request_screen::make_room(std::vector<entry>& whole) {
    for (int looked = 0; looked < most_looks_for_room; ++looked) {
        const auto next = places_.next_to_give_way();
        if (!next) return false;
        const auto connection = by_socket_.at(*next);
        if (connection->now == stage::reading) look_at(connection, false, whole);
        const auto still = by_socket_.find(*next);
        if (still == by_socket_.end()) return true; // Closed by its client.
        if (still->second->now != stage::with_library) {
            give_way(still->second);
            return true;
        }
    }
    return false;
}

void request_screen::give_way(entry connection) {
    if (connection->now == stage::reading)
        turn_away(connection->socket, "the server is full, and gave this connection's place to a newer one");
    else
        close(connection->socket);
    drop(connection);
}

void request_screen::take_back_forgotten() {
    {
        const std::scoped_lock lock{forgotten_mutex_};
        std::swap(taking_back_, forgotten_);
    }
    // One that has come whole in this turn is not the library's yet, though its number may be that of one that was.
    for (const int socket : taking_back_)
        if (const auto found = by_socket_.find(socket);
            found != by_socket_.end() && found->second->handed &&
            (found->second->now == stage::with_library || found->second->now == stage::cut_off))
            drop(found->second);
    taking_back_.clear();
}

/// One that the library has is shut down, and the library closes it as it closes any other.
void request_screen::cut_off_the_late() {
    const auto now = clock::now();
    while (!connections_.empty() && connections_.front().deadline <= now) {
        const auto late = connections_.begin();
        if (late->now != stage::with_library) {
            close(late->socket);
            drop(late);
            continue;
        }
        shutdown(late->socket, SHUT_RDWR);
        late->now = stage::cut_off;
        cut_off_.splice(cut_off_.end(), connections_, late);
    }
}

void request_screen::drop(entry connection) {
    by_socket_.erase(connection->socket);
    places_.give_back(connection->place);
    (connection->now == stage::cut_off ? cut_off_ : connections_).erase(connection);
}

} // namespace briskamot::server

// The server's first look at each connection, before the HTTP library has it. Each connection carries one request, so
// the screen sees them all: it answers a malformed head, or a malformed chunked body, with an "error" object, turns a
// connection away past a limit, makes room when the server is full and cuts off a request that is late. It only peeks
// at the bytes, so the library later reads the very same ones, and it hands on a request only once it has come whole.
#pragma once

#include "server/client_host.h"
#include "server/host_places.h"
#include "server/listening_socket.h"
#include "server/request_head.h"

#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <vector>

namespace briskamot::server {

/// What keeps one client from taking the whole server. A connection past its host's limit is turned away at once, so
/// that its request fails fast instead of waiting for a place.
struct connection_limits {
    unsigned per_host;
    unsigned total;
    std::chrono::seconds request_time;
    host_rules hosts;
};

class request_screen {
public:
    /// Takes a connection whose request has come far enough and sound to the thread that answers it, and from then on
    /// closes it. False if it could not, having closed it all the same.
    using hand_over = std::function<bool(int socket, const sockaddr* address, socklen_t size, answerer to)>;

    /// Each request must arrive whole and be answered within `request_time` of its connection's start. The socket must
    /// outlive the screen. Throws `std::system_error`.
    request_screen(const listening_socket& socket, const connection_limits& limits);
    request_screen(const request_screen&) = delete;
    ~request_screen();

    /// Accepts and screens connections until `stop`.
    void serve(std::stop_token stop, const hand_over& to_library);

    /// Called from the library's threads once the request of a connection that was handed over is over, and again
    /// before the connection is closed, since its number is soon given to another one: the second call finds nothing,
    /// or a newer connection that the library does not have yet, which it leaves alone. It waits for nothing that the
    /// screen does.
    void forget(int socket);

private:
    using clock = std::chrono::steady_clock;
    enum class stage { reading, answered, with_library, cut_off };
    struct watched {
        int socket;
        sockaddr_storage peer;
        socklen_t peer_size;
        ip_address address;
        host_places::place place;
        clock::time_point deadline;
        head_reader head;
        unsigned looks = 0; ///< Of those that found something new.
        std::size_t seen = 0;
        answerer answered_by = answerer::game;
        stage now = stage::reading;
        bool handed = false; ///< To the library, which may forget it from then on.
    };
    using entry = std::list<watched>::iterator;
    /// A connection whose request has come in more pieces than a game's or a browser's is looked at again a while after
    /// each look, and not at each piece.
    struct look_again {
        clock::time_point due;
        int socket;
        host_places::turn came; ///< Which of the connections that have had the number.
    };

    void accept_some(std::vector<entry>& whole);
    void admit(int socket, const sockaddr_storage& peer, socklen_t size, std::vector<entry>& whole);
    /// Adds the connection to `whole` when its request has come far enough and sound.
    void look_at(entry connection, bool ended, std::vector<entry>& whole);
    /// Counts the connection as the client that its head names, if it may hold one more place.
    bool count_as_client(entry connection, std::string_view received);
    /// Once a request has come in more pieces than a game's or a browser's, what it sends no longer wakes the screen,
    /// and its next look waits a while.
    void wait_for_more(entry connection);
    void look_again_at_the_slow();
    std::optional<clock::time_point> next_due() const;
    void drain(entry connection);
    /// Frees a place for a newcomer. False if none may be freed.
    bool make_room(std::vector<entry>& whole);
    void give_way(entry connection);
    void take_back_forgotten();
    void cut_off_the_late();
    void drop(entry connection);

    const int listening_;
    const connection_limits limits_;
    const int wake_; ///< Told when the screen is to stop, and when the library forgets a connection.
    const int events_;
    host_places places_;
    /// All connections get the same time, so those with a deadline are in the order of their deadlines.
    std::list<watched> connections_;
    /// Those shut down at their deadline, until the library closes them.
    std::list<watched> cut_off_;
    std::unordered_map<int, entry> by_socket_;
    /// In the order they are due, since all wait alike; some may be of connections gone since.
    std::deque<look_again> slow_;

    std::mutex forgotten_mutex_;
    std::vector<int> forgotten_;     ///< By the library, and not yet taken back here.
    std::vector<int> taking_back_{}; ///< Only the screen's.
};

} // namespace briskamot::server

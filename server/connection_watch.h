// Watches every open connection: turns away those past the total limit, and cuts off those whose request is late.
// The HTTP library's own limit leaves a client waiting, and its time-out counts only silence, which a client that
// trickles in one byte at a time never shows.
#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace briskamot::server {

class connection_watch {
    struct watched {
        int socket;
        std::chrono::steady_clock::time_point deadline;
        bool cut_off = false;
    };

public:
    using ticket = std::list<watched>::iterator;

    /// Each request must arrive whole and be answered within `allowed` of the connection's start, or of the answer
    /// to the request before it.
    connection_watch(std::size_t most, std::chrono::seconds allowed);

    /// Whether a new connection stays under the limit.
    bool has_room() const;

    /// A new connection, whose clock starts now.
    ticket start(int socket);

    /// Its request was answered, so the next one has all the time again.
    void restart(ticket connection);

    /// Called before the socket is closed, since its number is soon given to another connection.
    void forget(ticket connection);

private:
    void watch(std::stop_token stop);

    const std::size_t most_;
    const std::chrono::steady_clock::duration allowed_;
    mutable std::mutex mutex_;
    std::condition_variable_any started_;
    /// All connections get the same time, so those still waiting are in the order of their deadlines.
    std::list<watched> waiting_;
    std::list<watched> cut_off_;
    std::jthread watchdog_; ///< Last, so that it starts after the rest and stops before them.
};

} // namespace briskamot::server

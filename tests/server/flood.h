// Hostile hosts: connections that stay silent, connections that trickle in a request a byte at a time, and crowds that
// come back as soon as they are cut.
#pragma once

#include "connection.h"

#include <sys/resource.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace briskamot::server {

/// Raises this process's limit of open files to make room for `files` more. Throws where the machine allows fewer.
void make_room_for(rlim_t files);

/// `count` connections from each of `sources`, which send nothing. Makes room for them.
std::list<connection> idle_connections(int port, const std::vector<std::string>& sources, int count);

/// Sends each of the connections a byte in turn, a round every `pause`, for `rounds` rounds at most: the bytes of
/// `start`, then padding. A connection that the server has closed is passed over.
class trickle {
public:
    trickle(const std::list<connection>& connections, std::string start, std::chrono::milliseconds pause,
            std::size_t rounds);

private:
    void run(std::stop_token stop) const;

    const std::list<connection>& connections_;
    const std::string start_;
    const std::chrono::milliseconds pause_;
    const std::size_t rounds_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any stopped_;
    std::jthread thread_; ///< Last, so that it starts when all is ready and stops first.
};

/// One hostile host: connections that stay silent, and connections that trickle in a request a byte a second.
class flood {
public:
    /// Makes room for them. Trickles for two minutes at most.
    flood(int port, const char* source, int silent, int trickling);

private:
    std::list<connection> silent_;
    std::list<connection> trickling_;
    trickle trickler_;
};

/// `per_source` connections from each of `sources` whose heads are nearly whole at once, and then grow a byte at a time
/// on each, round after round, for two minutes at most. Makes room for them.
class growing_heads {
public:
    growing_heads(int port, const std::vector<std::string>& sources, int per_source, std::chrono::milliseconds pause);

private:
    std::list<connection> growing_;
    trickle grower_;
};

/// `per_source` connections from each of `sources`, each of which sends `opening` as soon as it is open, and is opened
/// again as soon as the server answers or closes it. With `growing`, each then sends a byte more, in a packet of its
/// own, round after round, as fast as one thread can; else the thread only watches them. For two minutes at most.
/// Makes room for them, and opens them all before it returns.
class relentless_crowd {
public:
    relentless_crowd(int port, const std::vector<std::string>& sources, int per_source, std::string opening,
                     bool growing);

    /// How often the server has answered or closed one of them.
    int reopened() const { return reopened_; }

private:
    struct member {
        std::string source;
        std::optional<connection> held;
    };

    void open(member& one) const;
    void run(std::stop_token stop);

    const int port_;
    const std::string opening_;
    const bool growing_;
    std::list<member> members_;
    std::atomic<int> reopened_ = 0;
    std::jthread thread_; ///< Last, so that it starts when all is ready and stops first.
};

} // namespace briskamot::server

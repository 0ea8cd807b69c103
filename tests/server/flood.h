// One hostile host: connections that stay silent, and connections that trickle in a request a byte a second.
#pragma once

#include "connection.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace briskamot::server {

class flood {
public:
    /// Raises this process's limit of open files to make room for them. Trickles for two minutes at most.
    flood(int port, const char* source, int silent, int trickling);

private:
    void trickle(std::stop_token stop) const;

    std::list<connection> silent_;
    std::list<connection> trickling_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any stopped_;
    std::jthread trickler_; ///< Last, so that it stops before the connections close.
};

} // namespace briskamot::server

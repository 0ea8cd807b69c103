// The protocol over HTTP: the one place that knows libmicrohttpd.
#pragma once

#include "server/connection_watch.h"
#include "server/listening_socket.h"
#include "server/score_store.h"

struct MHD_Daemon;

namespace briskamot::server {

/// What keeps one client from taking the whole server. A connection past a limit is closed at once, so that its request
/// fails fast instead of waiting for a place.
struct connection_limits {
    unsigned per_address;
    unsigned total;
    std::chrono::seconds request_time;
};

/// Serves for as long as it lives. One thread of its own watches every connection and answers whichever request is
/// whole, so an idle connection holds nothing up and the store needs no lock.
class http_server {
public:
    /// Both must outlive the server, and nothing else may use them meanwhile. Throws `std::runtime_error`.
    http_server(const listening_socket& socket, score_store& store, const connection_limits& limits);

private:
    connection_watch watch_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

} // namespace briskamot::server

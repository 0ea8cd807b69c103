// The protocol over HTTP: the one place that knows libmicrohttpd.
#pragma once

#include "server/front_desk.h"
#include "server/listening_socket.h"
#include "server/request_screen.h"

#include <memory>
#include <thread>

struct MHD_Daemon;

namespace briskamot::server {

/// Serves for as long as it lives, one request on each connection. One thread of its own screens each new connection
/// until its request's head, and a chunked body, are in, and another watches every connection after that and answers
/// whichever request is whole, so an idle connection holds nothing up and the desk needs no lock.
class http_server {
public:
    /// Both must outlive the server, and nothing else may use them meanwhile. Throws `std::runtime_error`.
    http_server(const listening_socket& socket, front_desk& desk, const connection_limits& limits);
    ~http_server();

    struct answering; ///< What the library's thread answers with.

private:
    request_screen screen_;
    std::unique_ptr<answering> answering_; ///< Before the library, which uses it until it stops.
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
    std::jthread screening_; ///< Last, so that it starts when the library is ready and stops before it.
};

} // namespace briskamot::server

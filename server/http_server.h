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
/// until its request, head and body, is in, and hands it to one of two others, which watch every connection after
/// that and answer its request: one answers the game, and the other sends the rankings page. So an idle connection
/// holds nothing up, no post waits while the page is sent, and neither desk needs a lock.
class http_server {
public:
    /// All must outlive the server, and nothing else may use the desks meanwhile. Throws `std::runtime_error`.
    http_server(const listening_socket& socket, front_desk& desk, page_desk& pages, const connection_limits& limits);
    ~http_server();

    struct answering; ///< What one of the library's threads answers with.

private:
    request_screen screen_;
    /// Before the library, which uses them until it stops.
    std::unique_ptr<answering> game_;
    std::unique_ptr<answering> pages_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> game_daemon_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> pages_daemon_;
    std::jthread screening_; ///< Last, so that it starts when the library is ready and stops before it.
};

} // namespace briskamot::server

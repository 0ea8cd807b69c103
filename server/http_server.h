// The protocol over HTTP: the one place that knows libmicrohttpd.
#pragma once

#include "server/listening_socket.h"
#include "server/score_store.h"

struct MHD_Daemon;

namespace briskamot::server {

/// Serves for as long as it lives. One thread of its own watches every connection and answers whichever request is
/// whole, so an idle connection holds nothing up and the store needs no lock.
class http_server {
public:
    /// Both must outlive the server, and nothing else may use them meanwhile. Throws `std::runtime_error`.
    http_server(const listening_socket& socket, score_store& store);

private:
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

} // namespace briskamot::server

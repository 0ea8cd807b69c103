#include "server/http_server.h"

#include "server/protocol.h"

#include <microhttpd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace briskamot::server {
namespace {

constexpr unsigned idle_seconds_allowed = 30;

MHD_Result send_reply(MHD_Connection* connection, reply what) {
    const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response{
        MHD_create_response_from_buffer(what.body.size(), what.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response};
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, what.content_type.c_str());
    return MHD_queue_response(connection, what.status, response.get());
}

bool announces_too_much(MHD_Connection* connection) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return length && std::strtoull(length, nullptr, 10) > largest_body;
}

/// A chunked body announces no length. One byte past the limit is enough to have it refused; the rest is dropped.
void collect(std::string& body, std::string_view piece) {
    body += piece.substr(0, largest_body + 1 - body.size());
}

reply answer_or_report(score_store& store, const request& asked) {
    try {
        return answer(store, asked);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "briskamot-server: %s\n", failure.what());
        return refusal(MHD_HTTP_INTERNAL_SERVER_ERROR, "the server failed");
    }
}

/// Called when the headers are in, then for each piece of the body, then once more; `state` holds the body so far.
MHD_Result on_request(void* store, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
    if (!*state) {
        *state = new std::string;
        return announces_too_much(connection) ? send_reply(connection, body_too_large()) : MHD_YES;
    }
    auto& body = *static_cast<std::string*>(*state);
    if (*piece_size == 0)
        return send_reply(connection, answer_or_report(*static_cast<score_store*>(store), {method, path, body}));
    collect(body, {piece, std::exchange(*piece_size, 0)});
    return MHD_YES;
}

using ticket = connection_watch::ticket;

void on_request_over(void* watch, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(std::exchange(*state, nullptr));
    const auto* connection_state = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    static_cast<connection_watch*>(watch)->restart(*static_cast<ticket*>(connection_state->socket_context));
}

/// Refused here, a connection is closed at once.
MHD_Result on_accept(void* watch, const sockaddr*, socklen_t) {
    return static_cast<connection_watch*>(watch)->has_room() ? MHD_YES : MHD_NO;
}

/// `connection_state` holds the connection's ticket from its start to its end.
void on_connection(void* watch, MHD_Connection* connection, void** connection_state,
                   MHD_ConnectionNotificationCode what) {
    auto& connections = *static_cast<connection_watch*>(watch);
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        *connection_state = new ticket{connections.start(socket)};
    } else {
        const std::unique_ptr<ticket> ended{static_cast<ticket*>(std::exchange(*connection_state, nullptr))};
        connections.forget(*ended);
    }
}

/// The library closes the descriptor that it is given, so it gets a copy.
MHD_Daemon* start(int socket, score_store& store, unsigned per_address, unsigned total, connection_watch& watch) {
    // Not epoll: with it, version 0.9.75 goes back to sleep when exactly 128 connections are ready at once.
    // The library's own limit lies past the watch's, since on reaching it the library stops taking connections and
    // leaves them waiting.
    // clang-format off
    return MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC, 0, on_accept, &watch, on_request, &store,
                            MHD_OPTION_LISTEN_SOCKET, dup(socket),
                            MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds_allowed,
                            MHD_OPTION_PER_IP_CONNECTION_LIMIT, per_address,
                            MHD_OPTION_CONNECTION_LIMIT, total + 1,
                            MHD_OPTION_NOTIFY_CONNECTION, on_connection, &watch,
                            MHD_OPTION_NOTIFY_COMPLETED, on_request_over, &watch,
                            MHD_OPTION_END);
    // clang-format on
}

} // namespace

http_server::http_server(const listening_socket& socket, score_store& store, const connection_limits& limits)
    : watch_{limits.total, limits.request_time},
      daemon_{start(socket.descriptor(), store, limits.per_address, limits.total, watch_), MHD_stop_daemon} {
    if (!daemon_) throw std::runtime_error{"cannot start serving HTTP"};
}

} // namespace briskamot::server

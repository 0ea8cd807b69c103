#include "server/http_server.h"

#include "server/protocol.h"

#include <microhttpd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace briskamot::server {
namespace {

constexpr unsigned idle_seconds_allowed = 30;
/// Each connection's head, and an entry for each of its header lines, query arguments and cookies, are held in memory
/// of this size, taken when the library is handed the connection. A head at the screen's limits needs up to 36 KB;
/// the default of 32 KB would not hold it.
constexpr std::size_t memory_per_connection = 64 * 1024;

MHD_Result send_reply(MHD_Connection* connection, reply what) {
    const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response{
        MHD_create_response_from_buffer(what.body.size(), what.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response};
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, what.content_type.c_str());
    // So that a second request comes on a connection of its own, which the screen sees.
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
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

int socket_of(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

void on_request_over(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(std::exchange(*state, nullptr));
}

void on_connection(void* screen, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode what) {
    if (what == MHD_CONNECTION_NOTIFY_CLOSED) static_cast<request_screen*>(screen)->forget(socket_of(connection));
}

/// The screen accepts the connections and keeps count of them, so the library's own limit is only kept out of its way.
MHD_Daemon* start(score_store& store, request_screen& screen) {
    // Not epoll: with it, version 0.9.75 goes back to sleep when exactly 128 connections are ready at once.
    // clang-format off
    return MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
                            on_request, &store,
                            MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds_allowed,
                            MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory_per_connection,
                            MHD_OPTION_CONNECTION_LIMIT, std::numeric_limits<unsigned>::max(),
                            MHD_OPTION_NOTIFY_CONNECTION, on_connection, &screen,
                            MHD_OPTION_NOTIFY_COMPLETED, on_request_over, nullptr,
                            MHD_OPTION_END);
    // clang-format on
}

} // namespace

http_server::http_server(const listening_socket& socket, score_store& store, const connection_limits& limits)
    : screen_{socket, limits}, daemon_{start(store, screen_), MHD_stop_daemon} {
    if (!daemon_) throw std::runtime_error{"cannot start serving HTTP"};
    screening_ = std::jthread{[this](std::stop_token stop) {
        screen_.serve(stop, [this](int connection, const sockaddr* address, socklen_t size) {
            return MHD_add_connection(daemon_.get(), connection, address, size) == MHD_YES;
        });
    }};
}

} // namespace briskamot::server

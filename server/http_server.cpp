#include "server/http_server.h"

#include "server/protocol.h"

#include <microhttpd.h>

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace briskamot::server {
namespace {

constexpr unsigned idle_seconds_allowed = 30;

using shared_page = std::shared_ptr<const std::string>;

void release_page(void* page) {
    delete static_cast<shared_page*>(page);
}

/// A shared body is held by each response made of it, until the library is done sending it, however often the page
/// is built again meanwhile.
MHD_Response* response_to(reply& what) {
    if (!what.shared_body)
        return MHD_create_response_from_buffer(what.body.size(), what.body.data(), MHD_RESPMEM_MUST_COPY);
    auto held = std::make_unique<shared_page>(std::move(what.shared_body));
    auto* response = MHD_create_response_from_buffer_with_free_callback_cls(
        (*held)->size(), const_cast<char*>((*held)->data()), release_page, held.get());
    if (response) held.release();
    return response;
}

MHD_Result send_reply(MHD_Connection* connection, reply what) {
    const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response{response_to(what), MHD_destroy_response};
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, what.content_type.c_str());
    if (what.retry_after)
        MHD_add_response_header(response.get(), MHD_HTTP_HEADER_RETRY_AFTER,
                                std::to_string(what.retry_after->count()).c_str());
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

/// The last entry of the last X-Forwarded-For line, which the proxy nearest to the server wrote.
std::optional<std::string_view> forwarded_for(MHD_Connection* connection) {
    std::optional<std::string_view> last;
    const auto keep_the_last = [](void* found, MHD_ValueKind, const char* name, const char* value) {
        if (strcasecmp(name, "X-Forwarded-For") == 0) *static_cast<std::optional<std::string_view>*>(found) = value;
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, keep_the_last, &last);
    return last;
}

/// Every connection comes over TCP, so its peer has an IP address.
ip_address peer_of(MHD_Connection* connection) {
    return peer_address(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr)
        .value_or(ip_address{});
}

reply answer_or_report(front_desk& desk, const request& asked, MHD_Connection* connection) {
    try {
        return desk.answer(asked, peer_of(connection), forwarded_for(connection), std::chrono::steady_clock::now());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "briskamot-server: %s\n", failure.what());
        return refusal(MHD_HTTP_INTERNAL_SERVER_ERROR, "the server failed");
    }
}

/// Called when the headers are in, then for each piece of the body, then once more; `state` holds the body so far.
MHD_Result on_request(void* desk, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
    if (!*state) {
        *state = new std::string;
        return announces_too_much(connection) ? send_reply(connection, body_too_large()) : MHD_YES;
    }
    auto& body = *static_cast<std::string*>(*state);
    if (*piece_size == 0)
        return send_reply(connection,
                          answer_or_report(*static_cast<front_desk*>(desk), {method, path, body}, connection));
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
MHD_Daemon* start(front_desk& desk, request_screen& screen) {
    // Not epoll: with it, version 0.9.75 goes back to sleep when exactly 128 connections are ready at once.
    // clang-format off
    return MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
                            on_request, &desk,
                            MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds_allowed,
                            MHD_OPTION_CONNECTION_LIMIT, std::numeric_limits<unsigned>::max(),
                            MHD_OPTION_NOTIFY_CONNECTION, on_connection, &screen,
                            MHD_OPTION_NOTIFY_COMPLETED, on_request_over, nullptr,
                            MHD_OPTION_END);
    // clang-format on
}

} // namespace

http_server::http_server(const listening_socket& socket, front_desk& desk, const connection_limits& limits)
    : screen_{socket, limits}, daemon_{start(desk, screen_), MHD_stop_daemon} {
    if (!daemon_) throw std::runtime_error{"cannot start serving HTTP"};
    screening_ = std::jthread{[this](std::stop_token stop) {
        screen_.serve(stop, [this](int connection, const sockaddr* address, socklen_t size) {
            return MHD_add_connection(daemon_.get(), connection, address, size) == MHD_YES;
        });
    }};
}

} // namespace briskamot::server

#include "server/http_server.h"

#include "server/protocol.h"

#include <microhttpd.h>

#include <strings.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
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

using response_handle = std::unique_ptr<MHD_Response, void (*)(MHD_Response*)>;

void add_headers(MHD_Response* response, const reply& what) {
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, what.content_type.c_str());
    if (what.retry_after)
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                std::to_string(what.retry_after->count()).c_str());
    // So that a second request comes on a connection of its own, which the screen sees.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
}

bool write_whole(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A shared body, such as the rankings page, as one response that the library queues again and again. The library
/// sends it from a file in memory, so nothing of it is copied for a request, and 128 KB at a time, so that the other
/// connections are served in between.
class kept_response {
public:
    /// Nothing if no file could be had for it.
    MHD_Response* of(const reply& what) {
        if (what.shared_body != body_) {
            auto response = made_of(what);
            if (!response) return nullptr;
            // Those being sent hold the response that this one replaces, until they are through.
            response_ = std::move(response);
            body_ = what.shared_body;
        }
        return response_.get();
    }

private:
    static response_handle made_of(const reply& what) {
        const auto& body = *what.shared_body;
        const int file = memfd_create("briskamot-page", MFD_CLOEXEC);
        if (file < 0) return {nullptr, MHD_destroy_response};
        // Once the response is made, it owns the file and closes it.
        response_handle response{MHD_create_response_from_fd(body.size(), file), MHD_destroy_response};
        if (!response) close(file);
        if (!response || !write_whole(file, body)) return {nullptr, MHD_destroy_response};
        add_headers(response.get(), what);
        return response;
    }

    std::shared_ptr<const std::string> body_;
    response_handle response_{nullptr, MHD_destroy_response};
};

MHD_Result send_reply(MHD_Connection* connection, const reply& what, kept_response& kept) {
    if (what.shared_body)
        if (auto* response = kept.of(what)) return MHD_queue_response(connection, what.status, response);
    const auto& body = what.shared_body ? *what.shared_body : what.body;
    const response_handle response{
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response};
    if (!response) return MHD_NO;
    add_headers(response.get(), what);
    return MHD_queue_response(connection, what.status, response.get());
}

/// The screen hands on no body past the limit, announced or chunked. Should one come all the same, one byte past the
/// limit is enough to have it refused; the rest is dropped.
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

/// What one desk answers, from what the library knows of the connection.
using desk_answer = std::function<reply(const request&, MHD_Connection*)>;

reply answer_or_report(const desk_answer& desk, const request& asked, MHD_Connection* connection) {
    try {
        return desk(asked, connection);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "briskamot-server: %s\n", failure.what());
        return refusal(MHD_HTTP_INTERNAL_SERVER_ERROR, "the server failed");
    }
}

} // namespace

struct http_server::answering {
    desk_answer desk;
    kept_response page;
};

namespace {

/// Called when the headers are in, then for each piece of the body, then once more; `state` holds the body so far.
MHD_Result on_request(void* answering, MHD_Connection* connection, const char* path, const char* method,
                      const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
    auto& with = *static_cast<http_server::answering*>(answering);
    if (!*state) {
        *state = new std::string;
        return MHD_YES;
    }
    auto& body = *static_cast<std::string*>(*state);
    if (*piece_size == 0)
        return send_reply(connection, answer_or_report(with.desk, {method, path, body}, connection), with.page);
    collect(body, {piece, std::exchange(*piece_size, 0)});
    return MHD_YES;
}

int socket_of(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

/// The place that the connection held is free once its request is over: the library closes it only at the end of its
/// turn, and a client that was answered may already be back on a new connection by then.
void on_request_over(void* screen, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<std::string*>(std::exchange(*state, nullptr));
    static_cast<request_screen*>(screen)->forget(socket_of(connection));
}

void on_connection(void* screen, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode what) {
    if (what == MHD_CONNECTION_NOTIFY_CLOSED) static_cast<request_screen*>(screen)->forget(socket_of(connection));
}

/// The screen accepts the connections and keeps count of them, so the library's own limit is only kept out of its way.
MHD_Daemon* start(http_server::answering& answering, request_screen& screen) {
    // Not epoll: with it, version 0.9.75 goes back to sleep when exactly 128 connections are ready at once.
    // clang-format off
    return MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
                            on_request, &answering,
                            MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds_allowed,
                            MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory_per_connection,
                            MHD_OPTION_CONNECTION_LIMIT, std::numeric_limits<unsigned>::max(),
                            MHD_OPTION_NOTIFY_CONNECTION, on_connection, &screen,
                            MHD_OPTION_NOTIFY_COMPLETED, on_request_over, &screen,
                            MHD_OPTION_END);
    // clang-format on
}

std::unique_ptr<http_server::answering> answering_for(front_desk& desk) {
    return std::make_unique<http_server::answering>([&desk](const request& asked, MHD_Connection* connection) {
        return desk.answer(asked, peer_of(connection), forwarded_for(connection), std::chrono::steady_clock::now(),
                           wall_clock::now());
    });
}

std::unique_ptr<http_server::answering> answering_for(page_desk& pages) {
    return std::make_unique<http_server::answering>([&pages](const request& asked, MHD_Connection*) {
        return pages.answer(asked, std::chrono::steady_clock::now());
    });
}

} // namespace

http_server::http_server(const listening_socket& socket, front_desk& desk, page_desk& pages,
                         const connection_limits& limits)
    : screen_{socket, limits},
      game_{answering_for(desk)},
      pages_{answering_for(pages)},
      game_daemon_{start(*game_, screen_), MHD_stop_daemon},
      pages_daemon_{start(*pages_, screen_), MHD_stop_daemon} {
    if (!game_daemon_ || !pages_daemon_) throw std::runtime_error{"cannot start serving HTTP"};
    screening_ = std::jthread{[this](std::stop_token stop) {
        screen_.serve(stop, [this](int connection, const sockaddr* address, socklen_t size, answerer to) {
            auto* daemon = to == answerer::pages ? pages_daemon_.get() : game_daemon_.get();
            return MHD_add_connection(daemon, connection, address, size) == MHD_YES;
        });
    }};
}

http_server::~http_server() = default;

} // namespace briskamot::server

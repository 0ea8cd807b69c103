// briskamot-server: serves names and rankings until it is told to stop.
#include "server/command_line.h"
#include "server/http_server.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace briskamot::server {
namespace {

/// Threads started from here on inherit the block, so these signals wait for `sigwait` and interrupt nothing.
sigset_t block_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Each connection takes an open file, and the usual soft limit of 1,024 is soon reached; the hard limit is the most
/// that may be had without privileges. Returns the limit obtained.
rlim_t raise_open_file_limit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

/// Some files are kept back for the listening socket, the database and its journal, and the library's own.
unsigned connections_allowed(rlim_t open_files) {
    constexpr rlim_t kept_back = 64;
    return static_cast<unsigned>(
        std::min<rlim_t>(open_files > 2 * kept_back ? open_files - kept_back : open_files / 2, UINT_MAX));
}

void serve(const command_line& options) {
    const auto stop_signals = block_stop_signals();
    const connection_limits limits{.per_host = options.per_address,
                                   .total =
                                       std::min(connections_allowed(raise_open_file_limit()), options.max_connections),
                                   .request_time = std::chrono::seconds{options.request_seconds},
                                   .hosts = options.hosts};
    const listening_socket socket{options.address, options.port};
    score_store store{options.database_file};
    front_desk desk{store, options.hosts, {.score_posts = options.score_posts, .registrations = options.registrations}};
    page_desk pages{options.database_file, desk};
    const http_server http{socket, desk, pages, limits};
    std::cout << "Listening on " << socket.url() << std::endl;

    int received = 0;
    sigwait(&stop_signals, &received);
}

} // namespace
} // namespace briskamot::server

int main(int argc, char** argv) try {
    using namespace briskamot::server;
    const auto options = parse_command_line({argv + 1, argv + argc});
    if (options.help)
        std::cout << usage;
    else
        serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "briskamot-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}

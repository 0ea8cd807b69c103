// briskamot-server: serves names and rankings until it is told to stop.
#include "server/command_line.h"
#include "server/http_server.h"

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

void serve(const command_line& options) {
    const auto stop_signals = block_stop_signals();
    const listening_socket socket{options.address, options.port};
    score_store store{options.database_file};
    const http_server http{socket, store};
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

// The built program as a child process, and a client that speaks to it over a real socket.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briskamot::server {

/// Never outlives the test, even one that crashes.
class server_process {
public:
    explicit server_process(std::vector<std::string> arguments);
    server_process(const server_process&) = delete;
    ~server_process();

    /// Waits for the next line of its output and its errors; "" once it has ended.
    std::string next_line() const;

    /// Sends the signal, if any, and waits for the end. Nothing if the signal killed it.
    std::optional<int> exit_code(int signal = 0);

    /// Stops the process while `meanwhile` runs, so that it meets all that happened at once.
    void freeze(const std::function<void()>& meanwhile) const;

    long peak_memory_kb() const;

private:
    pid_t pid_;
    int output_;
};

class connection {
public:
    /// To a port of the loopback address.
    explicit connection(int port);
    connection(const connection&) = delete;
    ~connection();

    void send(std::string_view bytes) const;

    /// Everything until the server closes the connection. Throws if it keeps silent instead.
    std::string receive() const;

private:
    int socket_;
};

} // namespace briskamot::server

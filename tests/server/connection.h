// A client that speaks to the built server over a real socket.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace briskamot::server {

class connection {
public:
    /// Less than the server gives a request, so that a server blocked by other connections cannot pass by outwaiting
    /// them.
    static constexpr std::chrono::seconds patience{5};

    /// To a port of 127.0.0.1, from `source`, which may be any other loopback address.
    explicit connection(int port, const char* source = "127.0.0.1");
    connection(const connection&) = delete;
    ~connection();

    void send(std::string_view bytes) const;

    /// Everything until the server closes the connection. Throws if it keeps silent instead.
    std::string receive() const;

    /// Whether the server has closed it, or does within `wait`.
    bool is_closed_within(std::chrono::milliseconds wait) const;

private:
    int socket_;
};

} // namespace briskamot::server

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

    /// To a port of the loopback address of the source's family, from `source`: any IPv4 loopback address, or an IPv6
    /// address that the test's own network gives or routes to its loopback device.
    explicit connection(int port, const char* source = "127.0.0.1");
    connection(const connection&) = delete;
    ~connection();

    void send(std::string_view bytes) const;

    /// From now on each piece goes in a packet of its own, and does not wait for the one before to be acknowledged.
    void send_pieces_at_once() const;

    /// Sends what it can without waiting. False if nothing could be sent, the connection being full or gone.
    bool send_now(std::string_view bytes) const;

    /// Everything until the server closes the connection. Throws if it keeps silent instead.
    std::string receive() const;

    /// Whether the server has closed it, or does within `wait`.
    bool is_closed_within(std::chrono::milliseconds wait) const;

    /// Whether the server is done with it: it has answered or closed it, or does within `wait`.
    bool is_over_within(std::chrono::milliseconds wait) const;

private:
    int socket_;
};

} // namespace briskamot::server

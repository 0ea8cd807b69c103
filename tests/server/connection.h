// A client that speaks to the built server over a real socket.
#pragma once

#include <string>
#include <string_view>

namespace briskamot::server {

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

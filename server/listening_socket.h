// The server's TCP port. It is opened here and not by the HTTP library, which does not say why it failed.
#pragma once

#include <cstdint>
#include <string>

namespace briskamot::server {

class listening_socket {
public:
    /// The address is a numeric one, IPv4 or IPv6; port 0 takes any free port. Throws `std::runtime_error`.
    listening_socket(const std::string& address, std::uint16_t port);
    listening_socket(const listening_socket&) = delete;
    listening_socket& operator=(const listening_socket&) = delete;
    ~listening_socket();

    int descriptor() const { return descriptor_; }

    /// Such as "http://127.0.0.1:8737", with the port that was really taken.
    std::string url() const;

private:
    int descriptor_;
};

} // namespace briskamot::server

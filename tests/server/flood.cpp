#include "flood.h"

#include <sys/resource.h>

#include <stdexcept>
#include <string_view>
#include <system_error>

namespace briskamot::server {
namespace {

void make_room_for(rlim_t files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < files) throw std::runtime_error{"this machine allows too few open files for a flood"};
}

} // namespace

flood::flood(int port, const char* source, int silent, int trickling) {
    make_room_for(silent + trickling + 1024);
    for (int i = 0; i < silent; ++i) silent_.emplace_back(port, source);
    for (int i = 0; i < trickling; ++i) trickling_.emplace_back(port, source);
    trickler_ = std::jthread{[this](std::stop_token stop) { trickle(stop); }};
}

void flood::trickle(std::stop_token stop) const {
    constexpr std::string_view head = "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: ";
    std::unique_lock lock{mutex_};
    for (std::size_t sent = 0; sent < 120; ++sent) {
        stopped_.wait_for(lock, stop, std::chrono::seconds{1}, [] { return false; });
        if (stop.stop_requested()) return;
        for (const auto& client : trickling_) try {
                client.send(sent < head.size() ? head.substr(sent, 1) : "a");
            } catch (const std::system_error&) {
                // Closed by the server, as it should be sooner or later.
            }
    }
}

} // namespace briskamot::server

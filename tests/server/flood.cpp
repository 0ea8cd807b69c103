#include "flood.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

namespace briskamot::server {
namespace {

constexpr std::chrono::minutes longest_trickle{2};

std::size_t rounds_in(std::chrono::milliseconds pause) {
    return static_cast<std::size_t>(longest_trickle / pause);
}

} // namespace

void make_room_for(rlim_t files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < files + 1024) throw std::runtime_error{"this machine allows too few open files for a flood"};
}

std::list<connection> idle_connections(int port, const std::vector<std::string>& sources, int count) {
    make_room_for(sources.size() * count);
    std::list<connection> idle;
    for (const auto& source : sources)
        for (int i = 0; i < count; ++i) idle.emplace_back(port, source.c_str());
    return idle;
}

trickle::trickle(const std::list<connection>& connections, std::string start, std::chrono::milliseconds pause,
                 std::size_t rounds)
    : connections_{connections},
      start_{std::move(start)},
      pause_{pause},
      rounds_{rounds},
      thread_{[this](std::stop_token stop) { run(stop); }} {}

void trickle::run(std::stop_token stop) const {
    std::unique_lock lock{mutex_};
    for (std::size_t sent = 0; sent < rounds_; ++sent) {
        stopped_.wait_for(lock, stop, pause_, [] { return false; });
        if (stop.stop_requested()) return;
        for (const auto& client : connections_) try {
                client.send(sent < start_.size() ? std::string_view{start_}.substr(sent, 1) : "a");
            } catch (const std::system_error&) {
                // Closed by the server, as it should be sooner or later.
            }
    }
}

flood::flood(int port, const char* source, int silent, int trickling)
    : silent_{idle_connections(port, {source}, silent)},
      trickling_{idle_connections(port, {source}, trickling)},
      trickler_{trickling_, "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: ", std::chrono::seconds{1},
                rounds_in(std::chrono::seconds{1})} {}

namespace {

std::list<connection> nearly_whole_heads(int port, const std::vector<std::string>& sources, int per_source) {
    auto heads = idle_connections(port, sources, per_source);
    const auto start = "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(6000, 'a');
    for (const auto& head : heads) head.send(start);
    return heads;
}

} // namespace

growing_heads::growing_heads(int port, const std::vector<std::string>& sources, int per_source,
                             std::chrono::milliseconds pause)
    : growing_{nearly_whole_heads(port, sources, per_source)}, grower_{growing_, "", pause, rounds_in(pause)} {}

relentless_crowd::relentless_crowd(int port, const std::vector<std::string>& sources, int per_source,
                                   std::string opening, bool growing)
    : port_{port}, opening_{std::move(opening)}, growing_{growing} {
    make_room_for(sources.size() * per_source);
    for (const auto& source : sources)
        for (int i = 0; i < per_source; ++i) open(members_.emplace_back(source));
    thread_ = std::jthread{[this](std::stop_token stop) { run(stop); }};
}

void relentless_crowd::open(member& one) const {
    one.held.reset();
    try {
        one.held.emplace(port_, one.source.c_str());
        one.held->send_pieces_at_once();
        one.held->send(opening_);
    } catch (const std::system_error&) {
        // Turned away at once: tried again in the next round.
    }
}

void relentless_crowd::run(std::stop_token stop) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + longest_trickle;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
        for (auto& one : members_) {
            if (stop.stop_requested()) return;
            if (!one.held || one.held->is_over_within(0ms)) {
                ++reopened_;
                open(one);
            } else if (growing_) {
                one.held->send_now("a");
            }
        }
        if (!growing_) std::this_thread::sleep_for(10ms);
    }
}

} // namespace briskamot::server

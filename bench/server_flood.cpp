// A score post beside a flood of connections, against a post without it: each `ratio` should stay near 1.
//   one_host:      3,000 silent connections and 200 that trickle in a byte a second, all from 127.0.0.2.
//   many_hosts:    32 silent connections from each of 110 hosts, past the server's 2,048 places.
//   growing_heads: 30 connections from each of 100 hosts, whose heads come nearly whole and then grow by a byte twenty
//                  times a second.
//   held_bodies:   32 connections from each of 64 hosts, all the server's places, each of which sends a head that
//                  announces a body of 4,096 bytes and one byte of it, and comes back as soon as it is cut.
//   heads_growing_a_byte_a_packet: 32 connections from each of 4 hosts, whose heads grow by a byte a packet from their
//                  first line on, as fast as one thread sends, each coming back as soon as it is cut.
#include "server/http_server.h"
#include "tests/server/flood.h"
#include "tests/server/game_requests.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace briskamot::server {
namespace {

using clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class timed_posts {
public:
    explicit timed_posts(int port, const user& player) : port_{port}, player_{player} {}

    /// Posts one after the other for `how_long`, and `most` at most.
    void post_for(clock::duration how_long, int most) {
        const auto end = clock::now() + how_long;
        for (int posted = 0; posted < most && clock::now() < end; ++posted) {
            // The server takes a post that repeats one of the last minute for a retry, so each goes to a level of its
            // own once the scores come round again.
            const auto body = score_object(player_, posts_ % 1500, {"fr", 11, 1 + posts_ / 1500 % 10});
            const auto start = clock::now();
            const connection client{port_};
            client.send(fmt::format("POST /b_score/new HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n"
                                    "Content-Length: {}\r\n\r\n{}",
                                    body.size(), body));
            if (!client.receive().starts_with("HTTP/1.1 200")) throw std::runtime_error{"a post was refused"};
            spent_ += clock::now() - start;
            ++posts_;
        }
    }

    double milliseconds_a_post() const { return 1000 * spent_.count() / posts_; }

private:
    int port_;
    user player_;
    int posts_ = 0;
    std::chrono::duration<double> spent_{};
};

std::vector<std::string> hosts(std::string_view pattern, int count) {
    std::vector<std::string> all;
    for (int i = 1; i <= count; ++i) all.push_back(fmt::format(fmt::runtime(pattern), i));
    return all;
}

struct attack {
    unsigned places;
    /// Each post beside the many hosts takes the place of one of their connections, which are not opened again.
    int most_posts;
    std::function<std::shared_ptr<const void>(int port)> start;
};

/// The two kinds of post take turns, so that whatever else the machine is doing slows both alike.
void post_beside_a_flood(benchmark::State& state, const attack& hostile) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("briskamot-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const listening_socket socket{"127.0.0.1", 0};
    score_store store{folder / "scores.db"};
    const auto ana = store.add_user("Ana").value();
    // Each kind of post has a player of its own, so that neither repeats a post of the other.
    const auto bob = store.add_user("Bob").value();
    front_desk desk{store, {}, {.score_posts = {1'000'000, 1'000'000}, .registrations = {1, 1}}};
    page_desk pages{folder / "scores.db", desk};
    const http_server http{socket, desk, pages, {.per_host = 32, .total = hostile.places, .request_time = 10s}};
    const int port = std::stoi(socket.url().substr(socket.url().rfind(':') + 1));

    timed_posts quiet{port, ana};
    timed_posts flooded{port, bob};
    for ([[maybe_unused]] auto turn : state) {
        {
            const auto flood = hostile.start(port);
            flooded.post_for(1500ms, hostile.most_posts);
        }
        // Until the server has closed what the flood left.
        std::this_thread::sleep_for(200ms);
        quiet.post_for(1500ms, hostile.most_posts);
    }
    state.counters["ms/post"] = quiet.milliseconds_a_post();
    state.counters["ms/post@flood"] = flooded.milliseconds_a_post();
    state.counters["ratio"] = flooded.milliseconds_a_post() / quiet.milliseconds_a_post();
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(post_beside_a_flood, one_host,
                  attack{10'000, INT_MAX,
                         [](int port) { return std::make_shared<const flood>(port, "127.0.0.2", 3000, 200); }})
    ->Iterations(4)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(post_beside_a_flood, many_hosts,
                  attack{2048, 500,
                         [](int port) {
                             return std::make_shared<const std::list<connection>>(
                                 idle_connections(port, hosts("127.1.0.{}", 110), 32));
                         }})
    ->Iterations(4)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(post_beside_a_flood, growing_heads,
                  attack{4000, INT_MAX,
                         [](int port) {
                             return std::make_shared<const growing_heads>(port, hosts("127.0.3.{}", 100), 30, 50ms);
                         }})
    ->Iterations(4)
    ->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(post_beside_a_flood, held_bodies,
                  attack{2048, INT_MAX,
                         [](int port) {
                             return std::make_shared<const relentless_crowd>(
                                 port, hosts("127.4.0.{}", 64), 32,
                                 "POST /user/checkName HTTP/1.1\r\nHost: bench\r\nContent-Length: 4096\r\n\r\nA",
                                 false);
                         }})
    ->Iterations(4)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(post_beside_a_flood, heads_growing_a_byte_a_packet,
                  attack{2048, INT_MAX,
                         [](int port) {
                             return std::make_shared<const relentless_crowd>(
                                 port, hosts("127.5.0.{}", 4), 32,
                                 "POST /user/checkName HTTP/1.1\r\nHost: bench\r\nX-Padding: ", true);
                         }})
    ->Iterations(4)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace briskamot::server

BENCHMARK_MAIN();

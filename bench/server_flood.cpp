// A score post beside one host's flood of connections, against a post without it: `ratio` should stay near 1.
// The flood is 3,000 silent connections and 200 that trickle in a byte a second, all from 127.0.0.2.
#include "server/http_server.h"
#include "tests/server/flood.h"
#include "tests/server/game_requests.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace briskamot::server {
namespace {

using clock = std::chrono::steady_clock;

class timed_posts {
public:
    explicit timed_posts(int port, const user& player) : port_{port}, player_{player} {}

    /// Posts one after the other for `how_long`.
    void post_for(clock::duration how_long) {
        for (const auto end = clock::now() + how_long; clock::now() < end;) {
            const auto body = score_object(player_, posts_ % 1500);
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

/// The two kinds of post take turns, so that whatever else the machine is doing slows both alike.
void post_beside_a_flood(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("briskamot-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const listening_socket socket{"127.0.0.1", 0};
    score_store store{folder / "scores.db"};
    const auto ana = store.add_user("Ana").value();
    front_desk desk{store, {}, {.score_posts = {1'000'000, 1'000'000}, .registrations = {1, 1}}};
    const http_server http{
        socket, desk, {.per_address = 32, .total = 10'000, .request_time = std::chrono::seconds{10}}};
    const int port = std::stoi(socket.url().substr(socket.url().rfind(':') + 1));

    timed_posts quiet{port, ana};
    timed_posts flooded{port, ana};
    for ([[maybe_unused]] auto turn : state) {
        {
            const flood hostile{port, "127.0.0.2", 3000, 200};
            flooded.post_for(std::chrono::milliseconds{1500});
        }
        // Until the server has closed what the flood left.
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
        quiet.post_for(std::chrono::milliseconds{1500});
    }
    state.counters["ms/post"] = quiet.milliseconds_a_post();
    state.counters["ms/post@flood"] = flooded.milliseconds_a_post();
    state.counters["ratio"] = flooded.milliseconds_a_post() / quiet.milliseconds_a_post();
    std::filesystem::remove_all(folder);
}

BENCHMARK(post_beside_a_flood)->Iterations(4)->Unit(benchmark::kSecond);

} // namespace
} // namespace briskamot::server

BENCHMARK_MAIN();

// A score post beside hosts that ask for the largest rankings page without end, against a post without them: `ratio`
// should stay near 1. The page holds every ranking of the game, each with its ten best rows under the longest names,
// and each host asks on 32 connections at once.
#include "server/http_server.h"
#include "tests/server/endless_requests.h"
#include "tests/server/player.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace briskamot::server {
namespace {

class timed_posts {
public:
    timed_posts(int port, const user& player) : port_{port}, player_{player} {}

    /// Each a score that the player has not posted yet, since the server takes a repeated post for a retry.
    void post(int count) {
        for (const auto time : post_scores(port_, player_, count, "127.0.0.1", {}, posts_)) spent_ += time;
        posts_ += count;
    }

    double milliseconds_a_post() const { return spent_.count() / 1000.0 / posts_; }

private:
    int port_;
    user player_;
    int posts_ = 0;
    std::chrono::microseconds spent_{};
};

/// The two kinds of post take turns, so that whatever else the machine is doing slows both alike.
void post_beside_a_rankings_flood(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("briskamot-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto file = folder / "scores.db";
    const listening_socket socket{"127.0.0.1", 0};
    score_store store{file};
    const auto ana = store.add_user("Ana").value();
    for (int i = 0; i < 10; ++i) store.add_user(longest_name(i));
    database filler{file};
    fill_every_ranking(filler);
    // Each kind of post has a player of its own, so that neither repeats a post of the other.
    const auto bob = store.add_user("Bob").value();
    // The player's budget is no part of what is measured.
    front_desk desk{store, {}, {.score_posts = {1'000'000, 1'000'000}, .registrations = {1, 1}}};
    page_desk pages{file, desk};
    const http_server http{
        socket, desk, pages, {.per_host = 32, .total = 10'000, .request_time = std::chrono::seconds{10}}};
    const int port = std::stoi(socket.url().substr(socket.url().rfind(':') + 1));

    const std::vector<const char*> all_hosts{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    const std::vector hosts(all_hosts.begin(), all_hosts.begin() + state.range(0));
    timed_posts quiet{port, ana};
    timed_posts flooded{port, bob};
    for ([[maybe_unused]] auto turn : state) {
        {
            const endless_requests hostile{port, hosts, rankings_request};
            flooded.post(200);
        }
        // Until the server has sent what the flood left.
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
        quiet.post(200);
    }
    state.counters["ms/post"] = quiet.milliseconds_a_post();
    state.counters["ms/post@flood"] = flooded.milliseconds_a_post();
    state.counters["ratio"] = flooded.milliseconds_a_post() / quiet.milliseconds_a_post();
    std::filesystem::remove_all(folder);
}

BENCHMARK(post_beside_a_rankings_flood)->ArgName("hosts")->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
} // namespace briskamot::server

BENCHMARK_MAIN();

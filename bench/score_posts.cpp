// Score posts to a ranking of a million rows, against posts to one of ten thousand: `ratio` should be 0.5 or more.
// The databases lie in TMPDIR; on a RAM disk, waiting for the disk no longer hides the cost of ranking.
#include "server/protocol.h"
#include "tests/server/game_requests.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace briskamot::server {
namespace {

class timed_ranking {
public:
    timed_ranking(const std::filesystem::path& file, std::int64_t rows, std::int64_t score_range)
        : store_{file}, player_{store_.add_user("Ana").value()} {
        answer(store_, {"POST", "/b_score/new", score_object(player_, 0)}, now_);
        // The other rows go in as one statement, since a million commits would take many minutes.
        database{file}.run(R"(
            WITH RECURSIVE row (n) AS (VALUES (2) UNION ALL SELECT n + 1 FROM row WHERE n < ?1)
            INSERT INTO scores (ranking, user, score)
            SELECT (SELECT id FROM rankings), ?2, n * 2654435761 % ?3 FROM row)",
                           rows, player_.id, score_range);
    }

    void post(std::int64_t score) {
        const auto body = score_object(player_, score);
        // A minute after the last, so that none is taken for a retry and each stores its score.
        now_ += std::chrono::minutes{1};
        const auto start = std::chrono::steady_clock::now();
        const auto got = answer(store_, {"POST", "/b_score/new", body}, now_);
        spent_ += std::chrono::steady_clock::now() - start;
        if (got.status != 200) throw std::runtime_error{got.body};
        ++posts_;
    }

    double posts_per_second() const { return posts_ / spent_.count(); }

private:
    score_store store_;
    user player_;
    wall_clock::time_point now_ = wall_clock::now();
    int posts_ = 0;
    std::chrono::duration<double> spent_{};
};

/// The two rankings take turns, so that whatever else the machine is doing slows both alike.
void score_posts(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("briskamot-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto score_range = state.range(0);
    timed_ranking small{folder / "small.db", 10'000, score_range};
    timed_ranking large{folder / "large.db", 1'000'000, score_range};

    std::minstd_rand random;
    for ([[maybe_unused]] auto turn : state) {
        const auto score = static_cast<std::int64_t>(random()) % score_range;
        small.post(score);
        large.post(score);
    }
    state.counters["posts/s@10k"] = small.posts_per_second();
    state.counters["posts/s@1M"] = large.posts_per_second();
    state.counters["ratio"] = large.posts_per_second() / small.posts_per_second();
    std::filesystem::remove_all(folder);
}

// Scores as players make them, and scores spread over all that the server accepts.
BENCHMARK(score_posts)->ArgName("scores_below")->Arg(1500)->Arg(1'000'000)->Iterations(2000);

} // namespace
} // namespace briskamot::server

BENCHMARK_MAIN();

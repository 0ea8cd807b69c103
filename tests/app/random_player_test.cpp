// Any range of seeds can be played by hand: BRISKAMOT_SEEDS=100-199 app_tests --gtest_filter='*random_play*'
#include "app/random_player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace briskamot {
namespace {

// The comparison of two runs plays a tenth of this, 5,000 frames for each player.
constexpr int frames_of_a_run = 50'000;

/// "7" or "100-199".
auto chosen_seeds() {
    int first = 1;
    int last = 8;
    // sscanf returns how many numbers it read. "7" gives 1, so the range is that seed alone;
    // "100-199" gives 2 and sets both ends. Text without a number gives 0 and leaves 1 to 8.
    if (const char* chosen = std::getenv("BRISKAMOT_SEEDS"); chosen && std::sscanf(chosen, "%d-%d", &first, &last) == 1)
        last = first;
    // Range leaves out its end, hence the + 1.
    return testing::Range(first, last + 1);
}

class random_play : public testing::TestWithParam<int> {
    /// Beforehand, since a crash leaves no time for it.
    void SetUp() override {
        fmt::print("To replay: BRISKAMOT_SEEDS={} app_tests --gtest_filter='*random_play*'\n", GetParam());
        // Output still in the buffer would be lost in a crash.
        std::fflush(stdout);
    }
};

TEST_P(random_play, breaks_nothing) {
    random_player anyone(GetParam());
    for (int frame = 0; frame < frames_of_a_run; ++frame)
        ASSERT_NO_THROW(anyone.play_frame())
            << fmt::format("Frame {} shows: {}", frame, fmt::join(anyone.seen().texts(), " | "));
}

TEST_P(random_play, is_the_same_twice) {
    random_player one(GetParam());
    random_player other(GetParam());
    for (int frame = 0; frame < frames_of_a_run / 10; ++frame) {
        one.play_frame();
        other.play_frame();
        // Compared frame by frame, so that the message names the first frame in which the runs
        // part.
        ASSERT_TRUE(one.seen().screen() == other.seen().screen()) << "The screens differ in frame " << frame;
    }
    EXPECT_EQ(one.seen().machine.files.contents, other.seen().machine.files.contents);
    EXPECT_EQ(one.seen().machine.audio.played, other.seen().machine.audio.played);
}

INSTANTIATE_TEST_SUITE_P(seed, random_play, chosen_seeds(), testing::PrintToStringParamName());

} // namespace
} // namespace briskamot

/*
 * Tests movement frame by frame, without a stage. Paths are advanced until they finish and their
 * positions compared, the random generator is held to fixed numbers, and particles are stepped and
 * drawn to see where they are and when they are gone.
 */
#include "platform/particles.h"
#include "platform/path.h"

#include <gmock/gmock.h>

#include <set>

namespace briskamot {
namespace {

// The motion is taken by value, so the caller's stays at its start. The limit of 100 places ends
// the loop if a motion never finishes.
std::vector<point> places_along(path_motion motion) {
    std::vector<point> places;
    while (!motion.finished() && places.size() < 100) {
        motion.advance();
        places.push_back(motion.position());
    }
    return places;
}

TEST(path_motion, turns_corners_and_stops_on_the_last_point) {
    // At 40 a frame, the second step uses 20 to reach the corner and 20 beyond it, and the last
    // stops short at the end. The repeated point adds a stretch of no length, which must cost no
    // frame.
    EXPECT_THAT(places_along({{{{0, 0}}, {{60, 0}}, {{60, 0}}, {{60, 80}}}, 40}),
                testing::ElementsAre(point{40, 0}, point{60, 20}, point{60, 60}, point{60, 80}));
    EXPECT_TRUE((path_motion{{{{5, 5}}, {{5, 5}}}, 40}.finished()));
}

TEST(path_motion, slows_down_over_the_last_stretch_of_a_glide_and_still_arrives) {
    const auto places = places_along({glide({0, 0}, {100, 0}, {300, 0}), 50});
    ASSERT_EQ(places.back(), (point{300, 0}));
    // Two frames of 50 cover the first stretch at full speed; from then on each step is shorter
    // than the one before.
    EXPECT_EQ(places[1], (point{100, 0}));
    for (std::size_t frame = 3; frame < places.size(); ++frame)
        EXPECT_LT(places[frame].x - places[frame - 1].x, places[frame - 1].x - places[frame - 2].x);
}

TEST(random_generator, gives_the_same_numbers_everywhere_and_reaches_both_ends_of_a_range) {
    random_generator dice{0};
    EXPECT_EQ(dice.next(), 0xe220a8397b1dcdaf);
    EXPECT_EQ(dice.next(), 0x6e789e6aa1b965f4);

    // A set is sorted and drops repeats, so it shows just which values came up.
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(dice.between(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(particles, are_born_in_their_region_and_die_within_their_life) {
    random_generator dice;
    particle_system stars{{colour::red, colour::yellow, {20, 30}, {10, 20}}, dice};
    const auto after = [&](int frames) {
        while (frames-- > 0) stars.step();
        draw_list list;
        stars.draw(list);
        return list;
    };
    constexpr rect region{100, 200, 140, 220};
    stars.burst({region, particle_emitter::spread::towards_edges}, 25);
    for (const draw_command& star : after(0)) EXPECT_TRUE(region.contains(std::get<sprite_draw>(star).at));
    // The calls add up: after 19 frames all 25 still live, and after 19 + 11 = 30, the longest
    // life, none is left.
    EXPECT_EQ(after(19).size(), 25);
    EXPECT_EQ(after(11).size(), 0);
}

} // namespace
} // namespace briskamot

/*
 * Throws out stars in bursts, moves them once a frame and draws them. Chance is used only at
 * birth; afterwards a star's course and look follow from its own fields, which `draw` leaves
 * unchanged. Each star has one wiggle, which sways its direction, pace and size together.
 */
#include "platform/particles.h"

#include <numbers>

namespace briskamot {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;
constexpr double size_loss = 0.2;
constexpr double size_wiggle = 2;
constexpr double speed_wiggle = 2;
constexpr double direction_wiggle = 20;
constexpr double sprite_scale = 0.4; ///< Of a star of size 1.

} // namespace

// Runs from -1 to 1, once round in about 12.6 frames; the random phase keeps the stars of a burst
// out of step.
double particle_system::particle::wiggle() const {
    return std::sin(phase + 0.5 * age);
}

double particle_system::place_between(double low, double high, particle_emitter::spread distribution) {
    // The mean of three draws is bell-shaped; moved round by half, the bell's top lies on the edges.
    const double bell = (random_.real(0, 1) + random_.real(0, 1) + random_.real(0, 1)) / 3;
    const bool centred = distribution == particle_emitter::spread::towards_centre;
    // Moving round takes 0.5 to 0, 0.4 to 0.9 and 0.6 to 0.1.
    return std::lerp(low, high, centred ? bell : std::fmod(bell + 0.5, 1));
}

void particle_system::burst(const particle_emitter& emitter, int count) {
    const auto& [region, distribution] = emitter;
    // Life is cut down to whole frames, hence the 1 added to its upper end: a range of 10 to 12
    // draws below 13 and gives 10, 11 or 12 equally often.
    for (int born = 0; born < count; ++born)
        particles_.push_back({.at = {place_between(region.left, region.right, distribution),
                                     place_between(region.top, region.bottom, distribution)},
                              .direction = random_.real(0, 360),
                              .speed = random_.real(type_.speed.low, type_.speed.high),
                              .size = random_.real(0.8, 1.2),
                              .phase = random_.real(0, full_turn),
                              .life = static_cast<int>(random_.real(type_.life.low, type_.life.high + 1))});
}

void particle_system::step() {
    for (particle& star : particles_) {
        const double heading = (star.direction + direction_wiggle * star.wiggle()) * full_turn / 360;
        const double pace = std::max(0.0, star.speed + speed_wiggle * star.wiggle());
        // The sine is negated because y grows downwards: a heading of 90 degrees flies up.
        star.at = star.at + point{std::cos(heading), -std::sin(heading)} * pace;
        star.speed = std::max(0.0, star.speed - 1);
        star.size = std::max(0.0, star.size - size_loss);
        ++star.age;
    }
    std::erase_if(particles_, [](const particle& star) { return star.age >= star.life; });
}

void particle_system::draw(draw_list& list) const {
    for (const particle& star : particles_) {
        const double lived = static_cast<double>(star.age) / star.life;
        // Size is used up after about 4 to 6 frames, and then only the wiggle is left; the
        // absolute value lets the star swell again while the sum is negative.
        list.push_back(sprite_draw{.image = sprite::s_star,
                                   .at = star.at,
                                   .scale = sprite_scale * std::abs(star.size + size_wiggle * star.wiggle()),
                                   .angle = star.direction + direction_wiggle * star.wiggle(),
                                   .tint = colour::mix(type_.birth_colour, type_.death_colour, lived),
                                   .alpha = 1 - lived,
                                   .additive = true});
    }
}

} // namespace briskamot

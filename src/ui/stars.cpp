/*
 * Times bursts of stars by a frame counter. Each step first advances the stars in flight and then
 * hands the new age to the show, so a fresh burst is not advanced in its own frame. Two shows
 * burst once and destroy themselves at a fixed age; the third goes on bursting.
 */
#include "ui/stars.h"

#include "ui/ui_context.h"

namespace briskamot {

using enum particle_emitter::spread;

void star_show::step() {
    stars.step();
    play(++age_);
}

o_particle::o_particle(stage& scene, point at)
    : star_show{scene, at, layer::stars, {colour::yellow, colour::yellow, {15, 30}, {10, 15}}} {}

void o_particle::play(int v_draw_timer) {
    if (v_draw_timer == 1) stars.burst({rect::around(position, 10, 10), towards_centre}, 15);
    if (v_draw_timer == 22) destroy();
}

o_particle_menu::o_particle_menu(stage& scene, point at, rgb colour)
    : star_show{scene, at, layer::pieces + 1, {colour, colour, {20, 30}, {10, 20}}} {}

void o_particle_menu::play(int v_draw_timer) {
    if (v_draw_timer == 2) stars.burst({rect::around(position, 40, 40), towards_centre}, 25);
    if (v_draw_timer == 45) destroy();
}

o_particle_menu2::o_particle_menu2(stage& scene, point at, rgb colour, point half_title)
    : star_show{scene, at, layer::dialogs, {colour, colour::yellow, {35, 40}, {10, 15}}}, v_offset{half_title} {}

void o_particle_menu2::play(int v_draw_timer) {
    // Bursts at 1, 10, 20, 30 and so on.
    if (v_draw_timer != 1 && v_draw_timer % 10 != 0) return;
    const double reach = 1.5 * v_offset.x + 48;
    stars.burst({rect{-reach, v_offset.y, reach, 3 * v_offset.y}.moved(position), towards_edges}, 30);
}

} // namespace briskamot

/*
 * Animates one title letter through three phases: it pops in without its letter, wobbles, then
 * rocks with the letter shown. A click on a rocking tile sends it back to wobbling. The step
 * method advances the phases and sets the pose, which draw only reads.
 */
#include "menus/title_tile.h"

#include "shell/configuration.h"
#include "ui/stars.h"

namespace briskamot {

o_item_letter_menu::o_item_letter_menu(ui_context& context, point at, char letter)
    : instance{context.scene, at, layer::pieces},
      face_{letter, context.language},
      v_colour{face_.colour(configuration::g_colour_sat_default, configuration::g_colour_val_default)},
      pose_{at, 0.1} {
    throw_stars();
}

void o_item_letter_menu::throw_stars() {
    scene().create<o_particle_menu>(scene(), position, v_colour);
}

void o_item_letter_menu::on_release() {
    // Only the phase changes, not the timers: enter has already zeroed the wobble counter, and the
    // running draw timer goes on. A click in another phase just throws stars.
    if (phase_ == phase::idle) phase_ = phase::wobbling;
    throw_stars();
}

void o_item_letter_menu::enter(phase next) {
    phase_ = next;
    // Once set it stays set, so later wobbles keep the letter.
    lettered_ |= next == phase::idle;
    pose_ = {position};
    v_draw_timer = v_draw_timer_denied = 0;
}

void o_item_letter_menu::step() {
    switch (phase_) {
    case phase::popping_in:
        // The timer starts at 1, so the scale runs 0.2, 0.4 and so on up to 1.0 at the fifth step.
        pose_.scale = 0.2 * v_draw_timer;
        if (v_draw_timer == 5) enter(phase::wobbling);
        break;
    case phase::wobbling:
        pose_ = wobbling(position, v_draw_timer, v_draw_timer_denied, 0.2);
        if (v_draw_timer_denied++ == tile_wobble_frames) enter(phase::idle);
        break;
    case phase::idle: pose_ = rocking(position, v_draw_timer); break;
    }
    ++v_draw_timer;
}

void o_item_letter_menu::draw(draw_list& list) const {
    draw_tile_sprite(list, sprite::s_item_letter, pose_, v_colour);
    if (lettered_) face_.draw_texts(list, pose_, 3);
}

} // namespace briskamot

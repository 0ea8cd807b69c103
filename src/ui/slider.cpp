/*
 * Turns a drag along a bar into a volume from 0 to 1. While held, the knob follows the pointer at
 * every step, but the option is written, applied and saved on release.
 */
#include "ui/slider.h"

namespace briskamot {
namespace {

constexpr double v_width = 200;
constexpr double knob_size = 32;

} // namespace

o_slide_bar::o_slide_bar(ui_context& context, point at, volume which)
    : instance{context.scene, at, layer::dialogs}, ui{context}, v_ref{which} {
    v_value = std::clamp(ui.g_options_map.*v_ref, 0.0, 1.0);
}

bool o_slide_bar::covers(point at) const {
    return rect::around(position, v_width + knob_size, 40).contains(at);
}

double o_slide_bar::left_end() const {
    return position.x - v_width / 2;
}

void o_slide_bar::step() {
    if (v_setting) follow_pointer();
}

void o_slide_bar::follow_pointer() {
    // A pointer 87 pixels from the left end gives 0.435, which is rounded to 0.4; beyond either
    // end the value stays at 0 or 1.
    const double along = std::clamp((scene().pointer().at.x - left_end()) / v_width, 0.0, 1.0);
    v_value = std::round(10 * along) / 10;
}

void o_slide_bar::on_drag_end() {
    follow_pointer();
    v_setting = false;
    ui.g_options_map.*v_ref = v_value;
    ui.sounds.apply_volumes();
    ui.save_options();
    ui.sounds.launch_sound(sound_id::click);
}

void o_slide_bar::draw(draw_list& list) const {
    list.push_back(sprite_draw{.image = sprite::s_slide_bar, .at = position});
    list.push_back(
        sprite_draw{.image = sprite::s_slide_bar_but, .at = {left_end() + v_value * v_width, position.y - 1}});
}

} // namespace briskamot

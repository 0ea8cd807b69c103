/*
 * Draws a button as a box with two lines of text, and ties it to one of two options. The frame,
 * the label's colour and the effect of a click all start from `state`, or from the option behind
 * it, so no copy of the value is kept here. A click changes the option, applies it and saves it.
 */
#include "ui/check_box.h"

namespace briskamot {

o_but_box::o_but_box(ui_context& context, point at, ui_text label, ui_text description, int drawing_depth)
    : o_but{context, at, {sprite::s_but_box, 40, 40}, drawing_depth}, v_text_2{context.text(description)} {
    v_text = context.text(label);
}

void o_but_box::draw_face(draw_list& list) const {
    draw_line(list, v_text, {24, -1}, {.colour = state() == mark::ticked ? colour::cyan : colour::white});
    draw_line(list, v_text_2, {-8, 36}, {.colour = colour::silver});
}

o_box_option::o_box_option(ui_context& context, point at, option type)
    : o_but_box{context, at, type == option::sound ? ui_text::enable_sounds : ui_text::full_screen,
                type == option::sound ? ui_text::enable_sounds_description : ui_text::full_screen_description,
                layer::dialogs},
      v_type{type} {}

o_but_box::mark o_box_option::state() const {
    const double value = v_type == option::sound ? ui.g_options_map.sounds_enable : ui.g_options_map.global_fullscreen;
    // A value of -1 is unset, 0.5 is clear and 0.6 is ticked.
    if (value < 0) return mark::unset;
    return is_on(value) ? mark::ticked : mark::clear;
}

void o_box_option::activate_button() {
    if (v_type == option::sound) {
        ui.sounds.toggle_sound();
    } else {
        // An unset box counts as not ticked, so its first click turns full screen on.
        const bool full_screen = state() != mark::ticked;
        ui.g_options_map.global_fullscreen = full_screen;
        ui.platform.system.set_fullscreen(full_screen);
    }
    // Needed for sound too, since `toggle_sound` changes the option without saving it.
    ui.save_options();
}

} // namespace briskamot

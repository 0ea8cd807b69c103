/*
 * Runs a button through its life on screen: unseen until its first step, then growing, wobbling
 * and finally still. Steps advance that animation and any path, while pointer events set the flags
 * that choose the frame and label colour. A release on an enabled button runs the action that the
 * derived class supplies.
 */
#include "ui/button.h"

#include "ui/outlined_text.h"

namespace briskamot {
namespace {

constexpr int animation_frames = 10;
constexpr double glide_speed = 100;
constexpr int label_margin = 10;

} // namespace

push_button::push_button(ui_context& context, point at, const button_art& art, int drawing_depth)
    : instance{context.scene, at, drawing_depth}, ui{context}, art_{art} {}

bool push_button::covers(point at) const {
    if (!rect::around(position, art_.width, art_.height).contains(at)) return false;
    // The box alone would accept the corners of a round button: with a size of 100 by 100, a point
    // 45 right and 45 down is inside the box but about 64 from the centre, beyond the radius of
    // 50.
    return !art_.round || distance(position, at) <= art_.width / 2;
}

void push_button::glide_along(path way) {
    v_path.emplace(std::move(way), glide_speed);
    position = v_path->position();
}

void push_button::on_pointer_enter() {
    // Noted even while disabled, so that a button enabled under a resting pointer shows the right
    // frame at once.
    v_crossover = true;
    if (enabled()) label_lit_ = true;
}

void push_button::on_pointer_leave() {
    v_crossover = v_pressed = false;
    if (enabled()) label_lit_ = false;
}

void push_button::on_release() {
    if (!enabled()) return;
    activate_button();
    // Played after the action, so a click that turns sound off is silent and one that turns it on
    // is heard.
    ui.sounds.launch_sound(sound_id::click);
}

void push_button::step() {
    if (animation_ <= animation::popping_in)
        pop_in();
    else if (animation_ == animation::wobbling && !v_path)
        wobble();

    if (!v_path) return;
    v_path->advance();
    position = v_path->position();
    if (v_path->finished()) v_path.reset();
}

void push_button::pop_in() {
    animation_ = animation::popping_in;
    // The timer runs from 0 to 10, so the scale goes 0, 0.1 and on to 1 over eleven steps. The
    // cast keeps the division from being done in whole numbers.
    v_scale = v_alpha = static_cast<double>(v_draw_timer) / animation_frames;
    if (v_draw_timer++ < animation_frames) return;
    v_draw_timer = 0;
    animation_ = animation::wobbling;
}

void push_button::wobble() {
    // The second factor shrinks from 10 to 0, so the last step leaves the scale at exactly 1 and
    // the angle at 0.
    const double swing = std::sin(36.0 * v_draw_timer) * (animation_frames - v_draw_timer);
    v_scale = 1 + 0.02 * swing;
    v_rot = swing / 2;
    if (v_draw_timer++ == animation_frames) animation_ = animation::still;
}

int push_button::sprite_frame() const {
    if (!enabled()) return 0;
    return v_crossover ? 2 : 1;
}

void push_button::draw(draw_list& list) const {
    if (animation_ == animation::unseen) return;
    list.push_back(sprite_draw{.image = art_.image,
                               .frame = sprite_frame(),
                               .at = position,
                               .scale = v_scale,
                               .angle = v_rot,
                               .alpha = v_alpha});
    // The face is not drawn to scale, so it waits until the sprite has its full size.
    if (animation_ == animation::popping_in) return;
    if (v_locked)
        draw_icon(list, sprite::s_lock);
    else
        draw_face(list);
}

void push_button::draw_face(draw_list& list) const {
    const int width = static_cast<int>(art_.width) - 2 * label_margin;
    draw_line(list, v_text, {},
              {.colour = label_colour(colour::black), .align = alignment::centre, .width = width, .wrap = false});
}

void push_button::draw_icon(draw_list& list, sprite icon) const {
    list.push_back(sprite_draw{.image = icon, .at = position});
}

void push_button::draw_line(draw_list& list, const std::string& text, point offset, const text_style& style) const {
    draw_outlined_text(list, {text, position + offset + point{0, -20}, style});
}

} // namespace briskamot

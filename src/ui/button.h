// The push button: it pops in, wobbles, lights up under the pointer and fires when released upon.
#pragma once

#include "platform/path.h"
#include "ui/ui_context.h"

namespace briskamot {

/// The size is that of the hit area, which stays whole and upright whatever is drawn.
struct button_art {
    sprite image;
    double width;
    double height;
    bool round = false;
};

class push_button : public instance {
public:
    void disable_button() { v_disable = true; }
    void enable_button() { v_disable = false; }
    virtual bool enabled() const { return !v_disable && !v_locked; }

    /// What a click does. It may destroy the button, or leave the room.
    virtual void activate_button() = 0;

    bool covers(point at) const override;

    std::string v_text;

protected:
    push_button(ui_context& context, point at, const button_art& art, int drawing_depth = layer::pieces);

    /// Jumps to the start of the path and follows it; the wobble waits for the end.
    void glide_along(path way);

    virtual int sprite_frame() const;

    /// What lies on the sprite once it has popped in: by default the label.
    virtual void draw_face(draw_list& list) const;
    void draw_icon(draw_list& list, sprite icon) const;

    /// A line that is level with `position + offset`.
    void draw_line(draw_list& list, const std::string& text, point offset, const text_style& style) const;

    /// Yellow from when the pointer enters the enabled button until it leaves the enabled button.
    rgb label_colour(rgb at_rest) const { return label_lit_ ? colour::yellow : at_rest; }
    bool pressed() const { return v_pressed; }

    void on_release() override;
    void step() override;
    void draw(draw_list& list) const override;

    ui_context& ui;
    bool v_locked = false;

private:
    enum class animation { unseen, popping_in, wobbling, still };

    void on_pointer_enter() override;
    void on_pointer_leave() override;
    void on_press() override { v_pressed = true; }
    void pop_in();
    void wobble();

    button_art art_;
    bool v_disable = false;
    bool v_crossover = false;
    bool v_pressed = false;
    bool label_lit_ = false;

    animation animation_ = animation::unseen;
    int v_draw_timer = 0;
    double v_scale = 1;
    double v_rot = 0;
    double v_alpha = 1;
    std::optional<path_motion> v_path;
};

/// The buttons that a dialog disables, and that come back when it has gone: all but the bonuses.
class o_but : public push_button {
protected:
    using push_button::push_button;
};

template <class Kind = o_but>
void enable_buttons(const stage& scene) {
    for (Kind* button : scene.all<Kind>()) button->enable_button();
}

inline void disable_buttons(const stage& scene) {
    for (o_but* button : scene.all<o_but>()) button->disable_button();
}

} // namespace briskamot

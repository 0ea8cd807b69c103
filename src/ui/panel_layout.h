// The one rule by which every dialog is laid out. A screen says what is on it from top to bottom, and ends with
// `centre` or `cover`.
#pragma once

#include "ui/panel.h"

#include <initializer_list>

namespace briskamot {

struct title_style {
    rgb colour = colour::cyan;
    font face = font::font_default_big;
    alignment align = alignment::centre;
};

struct line_style {
    rgb colour = colour::white;
    int indent = 0;
    alignment align = alignment::left;
    font face = font::font_default;
};

class panel_layout {
public:
    static constexpr int list_indent = 24;
    static constexpr int button_pitch = 45;
    static constexpr int group_gap = 2 * button_pitch;

    panel_layout(o_panel& panel, const layout_rule& rule) : panel_{panel}, rule_{rule} {}

    void title(const std::string& text, const title_style& style = {});

    /// An empty line takes no room.
    void line(const std::string& text, const line_style& style = {});

    /// Puts a pale plate behind the last line, for the colours that would be lost on the dialog's purple.
    void plate();

    /// An indented line with a value at its right end.
    void entry(const std::string& text, const std::string& value, rgb colour);

    /// Sets how far the next thing stands below the bottom of the last line, or below the middle of the last control.
    void gap(int pixels) { gap_ = pixels; }

    void button(const dialog_button& wanted) { buttons({wanted}); }

    /// Side by side, from the left edge to the right one.
    void buttons(std::initializer_list<dialog_button> row);

    /// A control on a row of its own, `x` from the middle. It is made from the context, its place and `arguments`.
    template <class Control, class... Arguments>
    Control& control(double x, Arguments... arguments) {
        next_control_row();
        return add<Control>(x, arguments...);
    }

    /// Writes a caption at the left end of the last control's row.
    void caption(const std::string& text);

    /// Lets stars of the title's colour rain from it.
    void star_rain();

    /// How far below the title the last line ends, or the last control has its middle.
    int reach() const { return y_; }
    double left() const { return -rule_.width / 2.0; }

    /// Moves the content up by half its height, boxes it, and keeps the box on the screen.
    void centre();
    void centre(int content_height);

    /// The same, but with a box that is given in screen pixels.
    void cover(rect area, int content_height);
    void cover(rect area) { cover(area, y_ + margin); }

private:
    static constexpr int margin = 24;

    template <class Control, class... Arguments>
    Control& add(double x, Arguments&... arguments) {
        auto& made = panel_.ui.scene.create<Control>(panel_.ui, panel_.position + point{x, 1.0 * y_}, arguments...);
        panel_.v_but_array.emplace_back(made);
        return made;
    }

    text_style body_style(const line_style& style) const;
    int write(const std::string& text, double x, const text_style& style);
    double anchor(alignment align, int indent) const;
    void next_line();
    void next_control_row();
    void move_down(double pixels);

    enum class item { nothing, title, line, control };

    o_panel& panel_;
    layout_rule rule_;
    int y_ = 0;
    item last_ = item::nothing;
    std::optional<int> gap_;
};

} // namespace briskamot

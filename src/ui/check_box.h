// Check boxes: a button whose frame shows a state, with a label beside it and a description under it.
#pragma once

#include "ui/button.h"

namespace briskamot {

class o_but_box : public o_but {
public:
    enum class mark { unset = 0, clear = 1, ticked = 2 };

    virtual mark state() const = 0;

protected:
    o_but_box(ui_context& context, point at, ui_text label, ui_text description, int drawing_depth);

private:
    int sprite_frame() const override { return static_cast<int>(state()); }
    void draw_face(draw_list& list) const override;

    std::string v_text_2;
};

/// Each click saves the options.
class o_box_option : public o_but_box {
public:
    enum class option { full_screen = 1, sound = 2 };

    o_box_option(ui_context& context, point at, option type);

    mark state() const override;
    void activate_button() override;

private:
    option v_type;
};

} // namespace briskamot

// The volume slider: it moves in tenths, and applies and saves its volume when let go.
#pragma once

#include "ui/ui_context.h"

namespace briskamot {

class o_slide_bar : public instance {
public:
    using volume = double options_map::*;

    o_slide_bar(ui_context& context, point at, volume which);

    bool covers(point at) const override;

private:
    void on_press() override { v_setting = true; }
    void on_drag_end() override;
    void step() override;
    void draw(draw_list& list) const override;
    void follow_pointer();
    double left_end() const;

    ui_context& ui;
    volume v_ref;
    double v_value = 0;
    bool v_setting = false;
};

} // namespace briskamot

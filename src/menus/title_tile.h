// A letter of the title above the menus. It rocks, and throws stars when it appears and when it is clicked.
#pragma once

#include "board/tile_face.h"
#include "ui/ui_context.h"

namespace briskamot {

class o_item_letter_menu : public instance {
public:
    o_item_letter_menu(ui_context& context, point at, char letter);

    bool covers(point at) const override { return rect::around(position, 96, 96).contains(at); }

private:
    enum class phase { popping_in, wobbling, idle };

    void on_release() override;
    void step() override;
    void draw(draw_list& list) const override;
    void enter(phase next);
    void throw_stars();

    tile_face face_;
    rgb v_colour;
    tile_pose pose_;
    phase phase_ = phase::popping_in;
    bool lettered_ = false;
    int v_draw_timer = 1;
    int v_draw_timer_denied = 0;
};

} // namespace briskamot

// The game's own pointer, on the platforms that have a mouse.
#pragma once

#include "ui/ui_context.h"

namespace briskamot {

class o_item_mouse : public instance {
public:
    explicit o_item_mouse(stage& scene) : instance{scene, {}, layer::pointer, lifetime::program} {}

private:
    void draw(draw_list& list) const override {
        const pointer_state& mouse = scene().pointer();
        list.push_back(sprite_draw{.image = sprite::s_mouse, .frame = mouse.down, .at = screen_area.clamp(mouse.at)});
    }
};

} // namespace briskamot

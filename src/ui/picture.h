// A picture that only stands there: a backdrop, the board, a black box.
#pragma once

#include "platform/instance.h"

namespace briskamot {

class o_icon : public instance {
public:
    o_icon(stage& scene, sprite picture, point at, int drawing_depth)
        : instance{scene, at, drawing_depth}, v_sprite{picture} {}

private:
    void draw(draw_list& list) const override { list.push_back(sprite_draw{.image = v_sprite, .at = position}); }

    sprite v_sprite;
};

} // namespace briskamot

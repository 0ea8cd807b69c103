// The one way in which the game draws a text.
#pragma once

#include "platform/draw_list.h"

namespace briskamot {

/// A black text gets no outline, and an empty one is not drawn.
inline void draw_outlined_text(draw_list& list, text_draw text) {
    if (text.text.empty()) return;
    if (text.style.colour == colour::black) text.style.outline = 0;
    list.emplace_back(std::move(text));
}

} // namespace briskamot

// A draw command made ready for the output: a finished picture, and where and how it goes.
#pragma once

#include "platform/desktop/picture.h"

#include <memory>

namespace briskamot::back_end {

struct stamp {
    std::shared_ptr<const picture> image;
    point at; ///< In pixels of the output.
    double scale = 1;
    double angle = 0;
    weight alpha = whole;
    bool additive = false;

    bool operator==(const stamp&) const = default;

    /// No pixel outside it is touched.
    SDL_Rect bounds() const;

    /// Draws on a surface of 0x..RRGGBB pixels, within a rectangle of it.
    void press(SDL_Surface& target, SDL_Rect clip) const;
};

} // namespace briskamot::back_end

// Drawing without a GPU: only what differs from the last frame is drawn again.
#pragma once

#include "platform/desktop/stamp.h"

namespace briskamot::back_end {

/// Rectangles within `screen`, no two of which overlap, that hold every pixel in which the two frames may differ.
std::vector<SDL_Rect> changed_areas(std::span<const stamp> before, std::span<const stamp> after, SDL_Rect screen);

void repaint(SDL_Surface& target, SDL_Rect area, std::span<const stamp> stamps);

/// A black surface that stamps can be pressed on.
owned_surface blank_surface(SDL_Point size);

} // namespace briskamot::back_end

/*
 * Trims an SDL surface to what shows of it, turns it into a picture, and lays one picture over
 * another. The constructor counts the visible part from the origin, adds the clear border and
 * converts each pixel to premultiplied form. The rectangle helpers at the end also serve the
 * stamps and the repainting.
 */
#include "platform/desktop/picture.h"

namespace briskamot::back_end {
namespace {

SDL_Rect visible_part(const SDL_Surface& surface) {
    const auto shows = [&](pixel value) { return (value & surface.format->Amask) != 0; };
    SDL_Rect part{};
    for (int y = 0; y < surface.h; ++y) {
        const auto row = row_of(surface, y);
        const auto left = static_cast<int>(std::find_if(row.begin(), row.end(), shows) - row.begin());
        // One past the last pixel that shows. A row with nothing visible has left at the width and
        // right at 0, and is passed over.
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
        if (left < right) part = joined(part, {left, y, right - left, 1});
    }
    return part;
}

pixel premultiplied(pixel value, const SDL_PixelFormat& format) {
    const auto level = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    const pixel alpha = level(format.Ashift);
    const pixel solid = opaque({level(format.Rshift), level(format.Gshift), level(format.Bshift)});
    // With alpha + 1 as the share, the alpha itself comes out unchanged: for 128, 255 * 129 >> 8
    // is 128.
    return alpha == 0xFF ? solid : faded(solid, alpha + 1);
}

} // namespace

picture::picture(const SDL_Surface& surface, SDL_Point origin) {
    const SDL_Rect part = visible_part(surface);
    const SDL_Rect placed = moved(part, {-origin.x, -origin.y});
    const SDL_PixelFormat format = *surface.format;
    *this = picture{grown(placed, clear_border)};
    for (int y = 0; y < part.h; ++y)
        std::ranges::transform(row_of(surface, part.y + y).subspan(part.x, part.w), &at(placed.x, placed.y + y),
                               [&](pixel value) { return premultiplied(value, format); });
}

void picture::lay(const picture& top, SDL_Point place, rgb tint) {
    const SDL_Rect shared = overlap(area_, moved(top.area_, place));
    for (int y = shared.y; y < shared.y + shared.h; ++y) {
        const pixel* const above = &top.at(shared.x - place.x, y - place.y);
        pixel* const below = &at(shared.x, y);
        for (int x = 0; x < shared.w; ++x) below[x] = over(tinted(above[x], tint), below[x]);
    }
}

SDL_Rect overlap(SDL_Rect one, SDL_Rect other) {
    SDL_Rect shared;
    // When nothing is shared the height is 0, so that callers' row loops do not run.
    return SDL_IntersectRect(&one, &other, &shared) ? shared : SDL_Rect{};
}

SDL_Rect joined(SDL_Rect one, SDL_Rect other) {
    // An empty rectangle adds nothing to the other, which lets a union start from SDL_Rect{}.
    SDL_UnionRect(&one, &other, &one);
    return one;
}

} // namespace briskamot::back_end

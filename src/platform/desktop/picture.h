// A picture at the size of the output, and the few things that are done to one before it is shown.
#pragma once

#include "platform/desktop/pixel.h"
#include "platform/desktop/sdl.h"
#include "platform/geometry.h"

#include <cmath>
#include <span>
#include <vector>

namespace briskamot::back_end {

class picture {
public:
    /// A clear picture. The area is counted from the origin, the point by which the picture is placed and turned.
    explicit picture(SDL_Rect area = {}) : area_{area}, pixels_(static_cast<std::size_t>(area.w * area.h)) {}

    /// What shows of a surface of 32 bits a pixel.
    picture(const SDL_Surface& surface, SDL_Point origin);

    const SDL_Rect& area() const { return area_; }
    std::span<const pixel> pixels() const { return pixels_; }

    pixel& at(int x, int y) { return pixels_[index_of(x, y)]; }
    const pixel& at(int x, int y) const { return pixels_[index_of(x, y)]; }

    /// Draws another picture over this one, with its origin at `place`.
    void lay(const picture& top, SDL_Point place = {}, rgb tint = colour::white);

private:
    std::size_t index_of(int x, int y) const { return static_cast<std::size_t>((y - area_.y) * area_.w + x - area_.x); }

    SDL_Rect area_;
    std::vector<pixel> pixels_;
};

/// The clear pixels around every picture, into which its edges fade when it is turned or scaled.
inline constexpr int clear_border = 1;

constexpr SDL_Rect grown(SDL_Rect area, int by) {
    return {area.x - by, area.y - by, area.w + 2 * by, area.h + 2 * by};
}

constexpr SDL_Rect moved(SDL_Rect area, SDL_Point by) {
    return {area.x + by.x, area.y + by.y, area.w, area.h};
}

SDL_Rect overlap(SDL_Rect one, SDL_Rect other);
SDL_Rect joined(SDL_Rect one, SDL_Rect other);

inline std::span<pixel> row_of(const SDL_Surface& surface, int y) {
    return {static_cast<pixel*>(surface.pixels) + y * surface.pitch / 4, static_cast<std::size_t>(surface.w)};
}

inline int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

inline SDL_Point rounded(point place) {
    return {rounded(place.x), rounded(place.y)};
}

} // namespace briskamot::back_end

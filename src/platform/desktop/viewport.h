// Where the logical screen lies in an output of any size.
#pragma once

#include "platform/desktop/picture.h"

#include <numeric>

namespace briskamot::back_end {

/// As large as fits, in the middle, and in exactly the screen's proportions.
class viewport {
public:
    explicit viewport(SDL_Point output) {
        constexpr int most_units = std::gcd(screen_width, screen_height);
        constexpr SDL_Point unit{screen_width / most_units, screen_height / most_units};
        const int units = std::max(1, std::min(output.x / unit.x, output.y / unit.y));
        area_ = {(output.x - units * unit.x) / 2, (output.y - units * unit.y) / 2, units * unit.x, units * unit.y};
    }

    const SDL_Rect& area() const { return area_; }
    double scale() const { return static_cast<double>(area_.w) / screen_width; }

    point to_output(point logical) const { return corner() + logical * scale(); }
    point to_logical(point output) const { return (output - corner()) * (1 / scale()); }

    bool operator==(const viewport& other) const { return SDL_RectEquals(&area_, &other.area_); }

private:
    point corner() const { return {static_cast<double>(area_.x), static_cast<double>(area_.y)}; }

    SDL_Rect area_;
};

} // namespace briskamot::back_end

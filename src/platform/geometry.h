// Places and areas on the logical screen, in pixels from its top-left corner.
#pragma once

#include <algorithm>
#include <cmath>

namespace briskamot {

// The two sizes share the factor 256, so the proportions are 5 to 3 and `viewport` sizes its area
// in steps of 5 by 3 pixels: an output of 1920 by 1080 gets 360 steps, which is 1800 by 1080.
inline constexpr int screen_width = 1280;
inline constexpr int screen_height = 768;

struct point {
    double x = 0;
    double y = 0;

    constexpr point operator+(point other) const { return {x + other.x, y + other.y}; }
    constexpr point operator-(point other) const { return {x - other.x, y - other.y}; }
    constexpr point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const point&) const = default;
};

inline double distance(point from, point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// Holds its left and top edges but not the other two, so neighbours never share a point.
struct rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr rect around(point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(point at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
    // Can return the right or bottom edge, which `contains` refuses: on the screen, {1300, 800}
    // becomes {1280, 768}. The edges must be in order, as std::clamp is undefined when the low
    // bound is above the high one.
    constexpr point clamp(point at) const { return {std::clamp(at.x, left, right), std::clamp(at.y, top, bottom)}; }
    constexpr rect moved(point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // A negative amount shrinks it; past half the width or height the edges cross, and `clamp` may
    // no longer be used.
    constexpr rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool operator==(const rect&) const = default;
};

inline constexpr rect screen_area{0, 0, screen_width, screen_height};
inline constexpr point screen_centre = screen_area.centre();

} // namespace briskamot

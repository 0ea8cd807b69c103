// Motion along an open path, with a speed at each of its points.
#pragma once

#include "platform/geometry.h"

#include <vector>

namespace briskamot {

struct path_point {
    point at;
    double percent = 100; ///< Of the path's speed, above 0. It changes evenly from one point to the next.
};

using path = std::vector<path_point>;

/// Off at full speed, and slowing down over the last stretch.
inline path glide(point from, point brake_at, point to) {
    return {{from}, {brake_at}, {to, 5}};
}

class path_motion {
public:
    /// The speed is in pixels a frame.
    path_motion(path points, double speed);

    /// One frame's way; the motion stops at the end of the path.
    void advance();

    point position() const { return here().at; }
    double fraction() const { return length_ > 0 ? covered_ / length_ : 1; }
    bool finished() const { return covered_ >= length_; }

private:
    path_point here() const;

    path points_;
    double speed_;
    double length_ = 0;
    double covered_ = 0;
};

} // namespace briskamot

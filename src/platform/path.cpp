/*
 * Measures the path once, then keeps only the distance covered and finds place and speed from it
 * by walking the stretches.
 */
#include "platform/path.h"

namespace briskamot {

path_motion::path_motion(path points, double speed) : points_{std::move(points)}, speed_{speed} {
    for (std::size_t next = 1; next < points_.size(); ++next)
        length_ += distance(points_[next - 1].at, points_[next].at);
}

void path_motion::advance() {
    covered_ = std::min(length_, covered_ + speed_ * here().percent / 100);
}

path_point path_motion::here() const {
    double ahead = covered_;
    for (std::size_t next = 1; next < points_.size() && !finished(); ++next) {
        const path_point& from = points_[next - 1];
        const path_point& to = points_[next];
        const double stretch = distance(from.at, to.at);
        // Strictly less, so a stretch of no length is passed over and never divided by.
        if (ahead < stretch) {
            const double part = ahead / stretch;
            return {from.at + (to.at - from.at) * part, std::lerp(from.percent, to.percent, part)};
        }
        ahead -= stretch;
    }
    // A finished motion comes straight here, so the path needs at least one point.
    return points_.back();
}

} // namespace briskamot

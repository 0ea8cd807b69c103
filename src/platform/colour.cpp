/*
 * Converts and blends colours in floating point, rounding each channel once at the end.
 */
#include "platform/colour.h"

#include <algorithm>
#include <cmath>

namespace briskamot::colour {
namespace {

std::uint8_t channel(double level) {
    return static_cast<std::uint8_t>(std::lround(level));
}

} // namespace

// The hue circle has six sextants, and each channel dips where its own is between 1 and 3. Hue 85
// is 2 sextants: red lands on 1 and blue on 3, both fully dipped, and green on 5, undipped, which
// gives green.
rgb from_hsv(int hue, int saturation, int value) {
    const auto level = [&](int sextants_ahead) {
        const double sextant = std::fmod(sextants_ahead + hue * 6 / 255.0, 6);
        const double dip = std::clamp(std::min(sextant, 4 - sextant), 0.0, 1.0);
        return channel(value * (1 - dip * saturation / 255));
    };
    return {level(5), level(3), level(1)};
}

rgb mix(rgb from, rgb to, double amount) {
    const auto level = [&](double start, double end) { return channel(std::lerp(start, end, amount)); };
    return {level(from.red, to.red), level(from.green, to.green), level(from.blue, to.blue)};
}

} // namespace briskamot::colour

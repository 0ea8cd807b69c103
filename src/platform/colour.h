// Colours, and the named ones that the game uses.
#pragma once

#include <cstdint>

namespace briskamot {

struct rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const rgb&) const = default;
};

namespace colour {

inline constexpr rgb black{0, 0, 0};
inline constexpr rgb dark_grey{64, 64, 64};
inline constexpr rgb silver{192, 192, 192};
inline constexpr rgb white{255, 255, 255};
inline constexpr rgb dark_red{128, 0, 0};
inline constexpr rgb red{255, 0, 0};
inline constexpr rgb yellow{255, 255, 0};
inline constexpr rgb dark_green{0, 128, 0};
inline constexpr rgb green{0, 255, 0};
inline constexpr rgb cyan{0, 255, 255};
inline constexpr rgb blue{0, 0, 255};
inline constexpr rgb purple{128, 0, 128};
inline constexpr rgb magenta{255, 0, 255};

/// All three from 0 to 255.
rgb from_hsv(int hue, int saturation, int value);

/// `from` at 0, `to` at 1.
rgb mix(rgb from, rgb to, double amount);

} // namespace colour
} // namespace briskamot

// A pixel and its arithmetic.
#pragma once

#include "platform/colour.h"

#include <algorithm>
#include <cstdint>

namespace briskamot::back_end {

/// 0xAARRGGBB, with the colours already multiplied by the alpha: that way pixels mix without dark fringes.
using pixel = std::uint32_t;

/// A share in 256ths.
using weight = std::uint32_t;
inline constexpr weight whole = 256;

constexpr weight weight_of(double share) {
    return static_cast<weight>(std::clamp(share, 0.0, 1.0) * whole);
}

constexpr pixel opaque(rgb shade) {
    return 0xFF000000 | pixel{shade.red} << 16 | pixel{shade.green} << 8 | shade.blue;
}

/// Every other channel, with a spare byte above each, so that one multiplication serves two.
inline constexpr pixel channel_pair = 0x00FF00FF;

constexpr pixel mixed(pixel from, pixel to, weight share) {
    const auto mix_pair = [&](int shift) {
        return (from >> shift & channel_pair) * (whole - share) + (to >> shift & channel_pair) * share;
    };
    return (mix_pair(0) >> 8 & channel_pair) | (mix_pair(8) & ~channel_pair);
}

constexpr pixel faded(pixel value, weight share) {
    return mixed(0, value, share);
}

constexpr pixel over(pixel top, pixel below) {
    return top + faded(below, whole - (top >> 24));
}

/// Light on light: each channel stops at its brightest.
constexpr pixel added(pixel top, pixel below) {
    const auto add_pair = [&](int shift) {
        const pixel sum = (top >> shift & channel_pair) + (below >> shift & channel_pair);
        const pixel overflown = sum >> 8 & channel_pair;
        return ((sum | overflown * 0xFF) & channel_pair) << shift;
    };
    return add_pair(0) | add_pair(8);
}

constexpr pixel tinted(pixel value, rgb tint) {
    const auto channel = [&](int shift, std::uint8_t level) {
        const auto product = static_cast<std::uint16_t>((value >> shift & 0xFF) * (level + 1));
        return pixel{product} >> 8 << shift;
    };
    return (value & 0xFF000000) | channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
}

} // namespace briskamot::back_end

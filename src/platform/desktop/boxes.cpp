/*
 * Paints rounded boxes pixel by pixel, from the distance between a pixel's centre and the box's
 * edge. slices_of cuts a box into upright strips, and draw_slice paints one of them, with one fill
 * colour to a row. Both take their margin for rim and shadow from margin_of, which keeps strips
 * and pictures in step. Nothing is kept between calls, so equal slices give equal pictures.
 */
#include "platform/desktop/boxes.h"

namespace briskamot::back_end {
namespace {

constexpr rgb gold{255, 208, 98};
constexpr rgb pink{255, 140, 222};
constexpr rgb night{26, 6, 51};

constexpr double gold_width = 3;
constexpr double light_height = 130;
constexpr double foot_height = 150;
constexpr double shadow_reach = 20;
constexpr double shadow_drop = 8;

/// How far a place lies outside the box; negative inside. Places are counted from the box's top-left corner.
double beyond_edge(const box_draw& box, point place) {
    const point half{box.area.width() / 2, box.area.height() / 2};
    // In a box of 100 by 60 with a radius of 10, the corner (0, 0) gives x = y = 10 and so lies
    // 14.1 - 10 = 4.1 outside.
    const double x = std::abs(place.x - half.x) - half.x + box.radius;
    const double y = std::abs(place.y - half.y) - half.y + box.radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - box.radius;
}

/// The light and the foot never meet, so the middle of the lowest box still has its own colour.
rgb fill_at(const box_draw& box, double y) {
    if (!box.dressed) return box.fill;
    const double height = box.area.height();
    const auto nearness = [&](double gap, double reach) {
        // In a box 200 high both reaches shrink to 90, which leaves 20 in the middle untouched.
        return std::clamp(1 - gap / std::min(reach, height * 0.45), 0.0, 1.0);
    };
    const rgb lit = colour::mix(box.fill, pink, 0.66 * nearness(y, light_height));
    return colour::mix(lit, night, 0.45 * nearness(height - y, foot_height));
}

pixel shadow_at(const box_draw& box, point place) {
    const double depth = std::clamp(1 - beyond_edge(box, place - point{0, shadow_drop}) / shadow_reach, 0.0, 1.0);
    return faded(opaque(night), weight_of(0.55 * depth * depth));
}

pixel pixel_at(const box_draw& box, point place, rgb fill, double scale) {
    const double beyond = beyond_edge(box, place);
    pixel value = box.dressed ? shadow_at(box, place) : 0;
    const auto coat = [&](rgb shade, double up_to) {
        // Softens the edge over one pixel of the output: a centre right on it gives 0.5, one half
        // a pixel inside gives 1.
        value = mixed(value, opaque(shade), weight_of((up_to - beyond) * scale + 0.5));
    };
    coat(colour::black, box.rim);
    if (box.dressed) coat(gold, 0);
    coat(fill, box.dressed ? -gold_width : 0);
    return value;
}

int margin_of(const box_draw& box, double scale) {
    return rounded((box.rim + (box.dressed ? shadow_reach + shadow_drop : 0)) * scale) + 1;
}

} // namespace

std::vector<box_slice> slices_of(box_draw box, double scale) {
    constexpr int repeated_width = 64;
    const auto whole_pixels = [&](double length) { return std::max(0, rounded(length * scale)); };
    const int width = whole_pixels(box.area.width());
    // Moved to the origin and rounded to whole pixels, so that boxes of one size give equal
    // slices.
    box.area = {0, 0, width / scale, whole_pixels(box.area.height()) / scale};

    const int margin = margin_of(box, scale);
    // Past the radius and the gold the columns are alike. Half the width is the limit, or the
    // corners of a narrow box would overlap.
    const int corner = std::min(whole_pixels(box.radius + gold_width), width / 2);
    const int repeats = (width - 2 * corner) / repeated_width;
    // With a width of 300 and corners of 20, four repeats end at 276; the last slice takes the 4
    // columns left over and the right corner.
    const int rest = corner + repeats * repeated_width;

    std::vector<box_slice> slices{{box, -margin, margin + corner}};
    slices.insert(slices.end(), repeats, {box, corner, repeated_width});
    slices.push_back({box, rest, width + margin - rest});
    return slices;
}

picture draw_slice(const box_slice& slice, double scale) {
    const box_draw& box = slice.box;
    const int margin = margin_of(box, scale);
    const int bottom = rounded(box.area.height() * scale) + margin;

    picture image{grown({0, -margin, slice.width, margin + bottom}, clear_border)};
    for (int y = -margin; y < bottom; ++y) {
        const rgb fill = fill_at(box, (y + 0.5) / scale);
        for (int x = 0; x < slice.width; ++x)
            image.at(x, y) = pixel_at(box, point{slice.left + x + 0.5, y + 0.5} * (1 / scale), fill, scale);
    }
    return image;
}

} // namespace briskamot::back_end

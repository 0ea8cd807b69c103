// What a frame shows, as a list of values from back to front. A back end renders it; a test reads it.
#pragma once

#include "platform/assets.h"
#include "platform/colour.h"
#include "platform/geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace briskamot {

struct sprite_draw {
    sprite image;
    int frame = 0;
    point at;
    double scale = 1;
    double angle = 0; ///< Degrees, counter-clockwise.
    rgb tint = colour::white;
    double alpha = 1;
    bool additive = false;

    bool operator==(const sprite_draw&) const = default;
};

enum class alignment { left, centre, right };

struct text_style {
    font face = font::font_default;
    rgb colour = colour::white;
    int outline = 2; ///< How far four black copies lie behind the text, diagonally; 0 for none.
    alignment align = alignment::left;
    int separation = 20; ///< From the top of one line to the top of the next.
    int width = 1000;    ///< No line is wider: it is wrapped if it may and can be, and else squeezed.
    bool wrap = true;

    bool operator==(const text_style&) const = default;
};

/// The text is scaled and turned about `at`, the top of its first line on the side that it is aligned to.
struct text_draw {
    std::string text;
    point at;
    text_style style;
    double scale = 1;
    double angle = 0;
    double alpha = 1;

    bool operator==(const text_draw&) const = default;
};

/// A rounded box with a black rim around it.
struct box_draw {
    rect area;
    int radius = 15;
    rgb fill;
    int rim = 1;
    bool dressed = false; ///< A dialog's finery: a shadow, a gold line, a light at the top and a darker foot.

    bool operator==(const box_draw&) const = default;
};

using draw_command = std::variant<sprite_draw, text_draw, box_draw>;
using draw_list = std::vector<draw_command>;

} // namespace briskamot

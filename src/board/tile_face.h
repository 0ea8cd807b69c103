// How a letter tile looks, on the board and in the menus' title.
#pragma once

#include "lang/language_tables.h"
#include "platform/draw_list.h"

namespace briskamot {

struct tile_pose {
    point at;
    double scale = 1;
    double angle = 0;
};

struct tile_face {
    tile_face(char letter, const language_tables& tables);

    rgb colour(int saturation, int value) const { return colour::from_hsv(v_hue, saturation, value); }

    /// The points get an outline one pixel thinner than the letter's.
    void draw_texts(draw_list& list, const tile_pose& pose, int outline) const;

    char v_letter;
    int v_letter_score;
    int v_hue;
};

void draw_tile_sprite(draw_list& list, sprite image, const tile_pose& pose, rgb tint, double alpha = 1);

inline constexpr int tile_wobble_frames = 5;

/// `t` is the tile's own frame count and `d` that of the wobble.
tile_pose wobbling(point at, int t, int d, double strength);
tile_pose rocking(point at, int t);

} // namespace briskamot

/*
 * Works out what a letter tile shows and how it moves. The constructor looks up the points and the
 * hue once, and the pose functions compute scale and angle from frame counts alone, so they keep
 * no state between frames.
 */
#include "board/tile_face.h"

#include "board/rules/letters.h"
#include "ui/outlined_text.h"

namespace briskamot {

// The hue is computed from the score, so `v_letter_score` must stay declared before `v_hue`.
tile_face::tile_face(char letter, const language_tables& tables)
    : v_letter{letter},
      v_letter_score{get_letter_score(get_letter_indice(letter), tables)},
      v_hue{get_letter_hue(v_letter_score, get_letter_is_vowel(get_letter_indice(letter)))} {}

void tile_face::draw_texts(draw_list& list, const tile_pose& pose, int outline) const {
    const auto write = [&](std::string text, point offset, font face, rgb ink, int thickness) {
        const text_style style{face, ink, thickness, alignment::centre};
        // The offset is added as it stands: the pose's scale and angle do not change it.
        draw_outlined_text(list, {std::move(text), pose.at + offset, style, pose.scale, pose.angle});
    };
    write({v_letter}, {-8, -34}, font::font_letter, colour::white, outline);
    write(std::to_string(v_letter_score), {24, 20}, font::font_letter_score, colour::yellow, outline - 1);
}

void draw_tile_sprite(draw_list& list, sprite image, const tile_pose& pose, rgb tint, double alpha) {
    list.push_back(sprite_draw{
        .image = image, .at = pose.at, .scale = pose.scale, .angle = pose.angle, .tint = tint, .alpha = alpha});
}

tile_pose wobbling(point at, int t, int d, double strength) {
    const double beat = 0.1 * t * d;
    // At `d` = 0 the tile is upright at scale 1. With `t` = 10 and `d` = 2 the beat is 2, and the
    // angle 3 * sin(2), about 2.7.
    return {at, 1 + std::sin(2 * beat) * (strength - 0.02 * d), (tile_wobble_frames - d) * std::sin(beat)};
}

tile_pose rocking(point at, int t) {
    return {.at = at, .angle = 5 * std::sin(0.1 * t)};
}

} // namespace briskamot

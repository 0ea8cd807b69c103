/*
 * Turns the orders given to a tile into one pose for each step, which draw then shows with a tint,
 * frames and texts. The public methods only set flags, timers, the depth or a path; step lets
 * animate pick the one motion that runs. v_draw_timer is shared by nearly all the motions, so
 * whoever starts one must leave it at a fitting value.
 */
#include "board/letter_tile.h"

#include "board/board_geometry.h"
#include "ui/stars.h"

namespace briskamot {
namespace {

// Five frames at 0.2 a frame carry the scale between 0 and 1, so this number and the factor in
// pop_in and shrink must change together.
constexpr int growth_frames = 5;
constexpr int pulse_frames = 30;

} // namespace

o_item_letter::o_item_letter(ui_context& context, cell at, piece shown)
    : instance{context.scene, centre_of(at), layer::pieces},
      tables_{context.language},
      face_{shown.v_letter, tables_},
      pose_{position, 0.1} {
    refresh_letter(shown);
}

void o_item_letter::refresh_letter(piece shown) {
    // Building the face anew brings the letter's points back after a repair. A black letter has
    // them set to 0 afterwards, or the new face would undo it.
    face_ = {shown.v_letter, tables_};
    v_unswapable = shown.v_unswapable;
    if (v_unswapable) face_.v_letter_score = 0;
}

void o_item_letter::pick_up_letter() {
    v_swap_selected = true;
    v_swap_possibility = false;
    depth = layer::held_letter;
}

void o_item_letter::put_down_letter() {
    v_swap_selected = false;
    depth = layer::pieces;
    start_settling();
}

void o_item_letter::set_targeted(bool targeted) {
    v_swap_targeted = targeted;
    depth = targeted ? layer::targeted_letter : layer::pieces;
}

void o_item_letter::unmark_swap_candidate() {
    // Only a tile that was rocking needs to settle; the others would wobble without cause.
    if (v_swap_possibility) start_settling();
    v_swap_possibility = false;
}

void o_item_letter::show_letter_hint() {
    v_helping = true;
    v_draw_timer = 1;
}

void o_item_letter::hide_letter_hint() {
    // A held letter or a swap candidate has a motion of its own to go on with, so it does not
    // settle when the hint ends.
    if (v_helping && !v_swap_possibility && !v_swap_selected) start_settling();
    v_helping = false;
}

void o_item_letter::move_letter(cell to) {
    const point way = centre_of(to) - position;
    // Distance is counted along both axes: a move of one cell gives 48, and one of two columns and
    // one row gives 48 + 32 * 2 = 112.
    const double cells = (std::abs(way.x) + std::abs(way.y)) / cell_size;
    v_swap_path.emplace(path{{position}, {centre_of(to), 10}}, 48 + 32 * (cells - 1));
}

void o_item_letter::start_destruction() {
    life_ = life::pulsing;
    // pulse waits for exactly frame 30, and a letter that was long held or hinted may have counted
    // past it, so the count starts again.
    v_draw_timer = 1;
}

void o_item_letter::step() {
    pose_ = animate();
}

// The order is the priority. A new tile finishes popping in before it travels, and a doomed one
// finishes its move and its settling before it pulses.
tile_pose o_item_letter::animate() {
    if (life_ == life::popping_in) return pop_in();
    if (v_swaping()) return travel();
    if (v_draw_timer_denied > 0) return settle();
    if (life_ == life::pulsing) return pulse();
    return life_ == life::shrinking ? shrink() : stand();
}

point o_item_letter::floating(int t) const {
    return position + point{std::sin(0.1 * t), std::sin(0.05 * t)} * 4;
}

tile_pose o_item_letter::pop_in() {
    const int t = v_draw_timer++;
    if (t < growth_frames) return {floating(t), 0.2 * t};
    life_ = life::standing;
    v_draw_timer = 1;
    // Drops a settling that was asked for while the tile was still growing.
    v_draw_timer_denied = 0;
    return {position};
}

tile_pose o_item_letter::travel() {
    v_swap_path->advance();
    position = v_swap_path->position();
    if (!v_swap_path->finished()) return {position, 1 - 0.4 * std::abs(std::sin(180 * v_swap_path->fraction()))};
    // Without the path v_swaping() is false, so the tile can be swapped again while it settles.
    v_swap_path.reset();
    start_settling();
    return {position};
}

tile_pose o_item_letter::settle() {
    // Two counters run here: v_draw_timer carries on from the motion before, while
    // v_draw_timer_denied measures how long the settling has lasted.
    if (v_draw_timer_denied < tile_wobble_frames) return wobbling(position, v_draw_timer++, v_draw_timer_denied++, 0.1);
    v_draw_timer = v_draw_timer_denied = 0;
    return {position};
}

tile_pose o_item_letter::pulse() {
    const int t = v_draw_timer++;
    if (t == pulse_frames) {
        life_ = life::shrinking;
        // Starting at 2 makes the first shrinking frame 1 - 0.2 * 2 = 0.6 of full size; frame 5
        // reaches 0 and destroys the tile.
        v_draw_timer = 2;
        scene().create<o_particle>(scene(), position);
    }
    return {floating(t), 1 + 0.05 * std::sin(0.2 * t)};
}

tile_pose o_item_letter::shrink() {
    const int t = v_draw_timer++;
    if (t == growth_frames) destroy();
    return {floating(t), 1 - 0.2 * t};
}

tile_pose o_item_letter::stand() {
    if (v_swap_selected) return {floating(v_draw_timer++)};
    if (v_helping) return {position, 1 + 0.04 * std::sin(0.2 * v_draw_timer++)};
    if (v_swap_possibility) return rocking(position, v_draw_timer++);
    return {position};
}

rgb o_item_letter::tint() const {
    using namespace configuration;
    // Doom comes first, so a black letter in a found word is tinted like the others.
    if (doomed()) return face_.colour(g_colour_sat_selected, 170);
    if (v_unswapable) return face_.colour(0, 75);
    if (v_swap_selected) return face_.colour(g_colour_sat_selected, g_colour_val_default);
    return face_.colour(v_swap_possibility ? g_colour_sat_possibility : g_colour_sat_default, g_colour_val_default);
}

void o_item_letter::draw(draw_list& list) const {
    draw_tile_sprite(list, sprite::s_item_letter, pose_, tint());
    if (doomed() || v_helping)
        draw_tile_sprite(list, sprite::s_item_cadre, pose_, doomed() ? colour::yellow : colour::white);
    if (v_swap_selected || v_swap_targeted)
        draw_tile_sprite(list, sprite::s_item_cadre, pose_, v_swap_selected ? colour::magenta : colour::cyan, 0.5);
    if (life_ == life::standing || life_ == life::pulsing) face_.draw_texts(list, pose_, 2);
}

} // namespace briskamot

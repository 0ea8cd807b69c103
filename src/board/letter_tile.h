// A letter on the board, with all its animations. It shows what the rules have decided, and decides nothing.
#pragma once

#include "board/rules/grid.h"
#include "board/tile_face.h"
#include "platform/path.h"
#include "ui/ui_context.h"

namespace briskamot {

class o_item_letter : public instance {
public:
    o_item_letter(ui_context& context, cell at, piece shown);

    void refresh_letter(piece shown);

    void pick_up_letter();
    void put_down_letter();
    void set_targeted(bool targeted);
    void mark_swap_candidate() { v_swap_possibility = !v_unswapable; }
    void unmark_swap_candidate();
    void show_letter_hint();
    void hide_letter_hint();

    /// From wherever it stands, even in the middle of another move.
    void move_letter(cell to);

    /// Pulses, bursts into stars, shrinks and is gone.
    void start_destruction();

    bool v_swaping() const { return v_swap_path.has_value(); }
    bool can_be_swapped() const { return !v_unswapable && !v_swaping(); }

private:
    enum class life { popping_in, standing, pulsing, shrinking };

    void step() override;
    void draw(draw_list& list) const override;

    tile_pose animate();
    tile_pose pop_in();
    tile_pose travel();
    tile_pose settle();
    tile_pose pulse();
    tile_pose shrink();
    tile_pose stand();
    point floating(int t) const;
    void start_settling() { v_draw_timer_denied = 1; }
    rgb tint() const;
    bool doomed() const { return life_ >= life::pulsing; }

    const language_tables& tables_;
    tile_face face_;
    tile_pose pose_;
    life life_ = life::popping_in;
    bool v_unswapable = false;
    bool v_swap_selected = false;
    bool v_swap_targeted = false;
    bool v_swap_possibility = false;
    bool v_helping = false;
    std::optional<path_motion> v_swap_path;
    int v_draw_timer = 0;
    int v_draw_timer_denied = 0; ///< Above 0 while the tile settles.
};

} // namespace briskamot

// The buttons around the board. They live no longer than the controller that they speak to.
#pragma once

#include "board/game_outlets.h"
#include "ui/button.h"

namespace briskamot {

class o_manager_game;

enum class game_button { help = 2, restart = 3, sound = 4, options = 5, menu = 6, pause = 7 };

/// All but the pause button glide in, disabled.
class o_but_ig : public o_but {
public:
    o_but_ig(ui_context& context, o_manager_game& game, game_dialogs& dialogs, game_button type);

    void activate_button() override;

    const game_button v_type;

private:
    void draw_face(draw_list& list) const override { draw_icon(list, icon()); }
    sprite icon() const;

    o_manager_game& game_;
    game_dialogs& dialogs_;
};

/// Ends the report of a multiplayer shot, and hands the turn over.
class o_but_nextplayer : public o_but {
public:
    o_but_nextplayer(ui_context& context, o_manager_game& game, double place_y);

    void activate_button() override;

private:
    o_manager_game& game_;
};

enum class bonus { randomize = 1, noblack = 2, undo = 3 };

class o_but_ig_bonus : public push_button {
public:
    /// It starts disabled.
    o_but_ig_bonus(ui_context& context, o_manager_game& game, bonus type);

    void activate_button() override;

    /// Shrinks away for good.
    void retire_bonus_button() { v_destruct = 0; }
    bool enabled() const override { return !v_destruct && push_button::enabled(); }

private:
    void on_release() override;
    void step() override;
    void draw(draw_list& list) const override;
    void draw_face(draw_list& list) const override;

    o_manager_game& game_;
    bonus v_type;
    std::optional<int> v_destruct; ///< The frames since it began to shrink.
};

} // namespace briskamot

// The controller of one game. It owns the state of the rules and plays it out in time:
//
//   game_manager.cpp     the level's start, the clock, the pause and the end
//   shot_resolution.cpp  the chain of timers from a played release to the next shot, and the turns
//   saved_game.cpp       saving, resuming and the bonuses
#pragma once

#include "board/game_buttons.h"
#include "board/rules/deal.h"
#include "board/shot_input.h"

#include <map>

namespace briskamot {

/// Where the game stands, whatever dialogs lie over it. Only an open game can run or take input.
enum class game_phase {
    building,
    open,
    resolving,  ///< From a played release, or a turn's OK, until the board is full again.
    announcing, ///< Waiting for the next player's OK.
    finished,
};

class o_manager_game : public instance {
public:
    /// Starts level `g_level` for `g_multiplayer` players, or resumes the saved game if `g_loading` says so.
    o_manager_game(ui_context& context, game_dialogs& dialogs, achievement_listener& achievements);

    const game_state& state() const { return game_; }
    const game_records& records() const { return records_; }
    game_phase phase() const { return phase_; }
    bool takes_input() const;

    void toggle_pause_game();
    void pause_if_running();

    /// After a dialog has closed: back to the dialog under it, or to where the game stood.
    void return_to_play();

    /// Passes the turn, and announces the next player.
    void turn_change();
    void begin_turn();

    bool takes_bonus() const { return takes_input() && !input_.selection_lock(); }
    void use_bonus(bonus type);

private:
    void on_key(const key_event& event) override;
    void step() override;
    void end_step() override;
    void draw(draw_list& list) const override;

    void creation_sequence();
    void open_board();
    void run_clock();
    void end_minute(clock_event event);
    void pause();
    void resume();
    void finish_game();
    bool show_tutorial_if_due(tutorial_step step);
    void warn(std::optional<ui_text> warning);
    o_but_ig* button(game_button type) const;

    void play_shot();
    void resolve_shot();
    void add_and_comment_shot();
    void start_fall(int delay);
    void fall_next_row();
    void refill_after_fall();
    void fill_board();
    void resume_play();
    void end_turn(void (*pass)(game_state&));
    void announce_turn();

    void save_pending_game();
    bool restore_pending_game();
    void show_restored_game();
    std::optional<game_state> undo_target(std::string_view key) const;
    bool can_use(bonus type) const;
    void refresh_bonus(bonus type);

    ui_context& ui;
    game_dialogs& dialogs_;
    const game_modes modes_;
    const bool resuming_;
    game_phase phase_ = game_phase::building;
    bool covered_ = false; ///< A dialog was open when the last frame ended.
    int v_time = 0;
    int v_stage = first_falling_row;

    game_state game_;
    dealer dealer_{modes_, scene().random};
    game_records records_;
    board_tiles tiles_{ui, game_.board};
    pending_shot shot_{ui, game_, tiles_, records_};
    shot_input input_{*this, ui, tiles_, shot_};
    std::map<bonus, handle<o_but_ig_bonus>> i_but_bonus;

    frame_timer resolve_timer_{*this, [this] { resolve_shot(); }};
    frame_timer comment_timer_{*this, [this] { add_and_comment_shot(); }};
    frame_timer fall_timer_{*this, [this] { fall_next_row(); }};
    frame_timer refill_timer_{*this, [this] { refill_after_fall(); }};
    frame_timer resume_timer_{*this, [this] { resume_play(); }};
};

} // namespace briskamot

/*
 * Builds the room piece by piece, opens the board, and then runs the clock and the player's input
 * until the game ends. Each step advances the building or the clock, and end_step follows the
 * pointer and starts a shot. Dialogs stop both the clock and the input; when one closes,
 * return_to_play uses phase_ to find the way back. The phase is therefore set before anything that
 * may open a dialog.
 */
#include "board/game_manager.h"

#include "board/hud.h"
#include "ui/panel.h"
#include "ui/picture.h"

#include <utility>

namespace briskamot {
namespace {

// The frames of the room at which its pieces appear.
constexpr std::pair<int, game_button> button_schedule[] = {{20, game_button::help},  {25, game_button::restart},
                                                           {30, game_button::sound}, {35, game_button::options},
                                                           {40, game_button::menu},  {45, game_button::pause}};
constexpr std::pair<int, bonus> bonus_schedule[] = {{50, bonus::randomize}, {55, bonus::noblack}, {55, bonus::undo}};
constexpr int solo_deal_frame = 55;
constexpr int multiplayer_deal_frame = 40; ///< Before the pause button and the bonuses would come.

} // namespace

// g_loading is cleared as it is read, so that one request to resume serves one game only.
o_manager_game::o_manager_game(ui_context& context, game_dialogs& dialogs, achievement_listener& achievements)
    : instance{context.scene, {}, layer::hud},
      ui{context},
      dialogs_{dialogs},
      modes_{ui.account().modes()},
      resuming_{std::exchange(ui.state.g_loading, false)},
      game_{new_game(ui.state.g_level, ui.state.g_multiplayer, modes_)},
      records_{ui, achievements} {
    scene().create<o_icon>(scene(), sprite::s_bg_game, point{}, layer::backdrop);
    scene().random = generator_for_level(game_.level, modes_, ui.platform.system.unpredictable_seed());
    ui.state.g_end_by_time = false;
    ui.state.stop_play();
}

void o_manager_game::step() {
    // This stands before the test for dialogs, so the room goes on being built under one.
    if (phase_ == game_phase::building) creation_sequence();
    if (ui.dialogs.any_open()) return;
    if (scene().suspended()) pause_if_running();
    if (!ui.state.g_paused) run_clock();
    if (game_.clock.on_whole_second()) ui.account().account_data_write("pendingTimeFrame", game_.clock.v_chrono_frame);
}

void o_manager_game::creation_sequence() {
    ++v_time;
    for (const auto& [frame, type] : button_schedule)
        if (frame == v_time) scene().create<o_but_ig>(ui, *this, dialogs_, type);
    for (const auto& [frame, type] : bonus_schedule)
        if (frame == v_time) i_but_bonus[type] = scene().create<o_but_ig_bonus>(ui, *this, type);
    // Opening the board ends the building phase and with it this sequence. A multiplayer game
    // opens at frame 40, so the pause button due at 45 and the bonuses due at 50 and 55 are not
    // created. A solo game opens at 55, after the loops above have made that frame's bonuses.
    if (v_time == (game_.is_multiplayer() ? multiplayer_deal_frame : solo_deal_frame)) open_board();
}

void o_manager_game::open_board() {
    phase_ = game_phase::open;
    ui.state.g_playable = true;
    if (!resuming_)
        fill_board();
    else if (!restore_pending_game())
        return ui.goto_menu();

    if (game_.is_multiplayer()) return announce_turn();
    // The chain stops at the first lesson that is due, so at most one dialog opens. Level 1 skips
    // the lesson on black boxes.
    const bool lesson = show_tutorial_if_due(tutorial_step::goal) || show_tutorial_if_due(tutorial_step::how_to_play) ||
                        (game_.level > 1 && show_tutorial_if_due(tutorial_step::black_boxes));
    if (!lesson) enable_buttons<o_but_ig>(scene());
}

bool o_manager_game::show_tutorial_if_due(tutorial_step step) {
    const bool due = !game_.is_multiplayer() && ui.account().tuto() == step;
    if (due) dialogs_.show_tutorial_step(step);
    return due;
}

void o_manager_game::run_clock() {
    const auto [event, warning] = advance_clock(game_.clock, clock_kind_of(modes_, game_.multiplayer));
    warn(warning);
    if (event != clock_event::none) end_minute(event);
}

void o_manager_game::end_minute(clock_event event) {
    if (event == clock_event::turn_over) {
        // A letter still held returns to its cell and the shot's results are dropped before the
        // turn passes, so that nothing of them reaches the next player.
        input_.put_back();
        shot_.clear_shot_results();
        end_turn(time_out_turn);
    } else if (event == clock_event::time_up) {
        // Set before finish_game, which records the end and opens the results.
        ui.state.g_end_by_time = true;
        finish_game();
    }
    // Written for every event, an ordinary minute included. Together with the frame count that
    // step writes, it gives the clock's saved position.
    ui.account().account_data_write("pendingTimeMin", game_.clock.v_chrono_minute);
}

void o_manager_game::warn(std::optional<ui_text> warning) {
    if (warning) scene().create<o_result_time>(ui, *warning);
}

void o_manager_game::finish_game() {
    phase_ = game_phase::finished;
    records_.record_end(game_);
    dialogs_.show_game_results();
}

// g_paused is not asked about: a game paused without a dialog still takes input, and picking up a
// letter resumes it.
bool o_manager_game::takes_input() const {
    return phase_ == game_phase::open && ui.state.g_playable && !ui.dialogs.any_open();
}

void o_manager_game::end_step() {
    // The click that has just closed a dialog was not meant for the letter under its button.
    const bool was_covered = std::exchange(covered_, ui.dialogs.any_open());

    // The release of a letter that is still held would be lost, and its swap would stand without a shot.
    if (was_covered || !takes_input()) return input_.put_back();
    const auto [picked_up, played] = input_.follow_pointer(scene().pointer());
    if (picked_up && ui.state.g_paused) resume();
    if (played) play_shot();
}

void o_manager_game::toggle_pause_game() {
    if (phase_ != game_phase::open) return;
    if (ui.state.g_paused)
        resume();
    else
        pause();
}

void o_manager_game::pause_if_running() {
    if (!ui.state.g_paused) pause();
}

void o_manager_game::pause() {
    if (game_.v_shots_current > 0) dialogs_.show_pause();
    enable_buttons<o_but_ig>(scene());
    // A handle may be empty: the bonus has been used, or its button was never made.
    for (const auto& [type, bonus_button] : i_but_bonus)
        if (bonus_button) bonus_button->disable_button();
}

void o_manager_game::resume() {
    dialogs_.close_flow_dialogs();
    // With no shot counted yet, g_paused stays as it is, so picking up a first letter does not by
    // itself start the clock.
    if (game_.v_shots_current > 0) ui.state.g_paused = false;
    ui.state.g_playable = true;
    for (const bonus type : {bonus::randomize, bonus::noblack, bonus::undo})
        if (i_but_bonus[type] && can_use(type)) i_but_bonus[type]->enable_button();

    // If a dialog is still open after the flow dialogs have closed, it gets the input back instead
    // of the pause button.
    if (o_panel* left_open = ui.dialogs.top())
        left_open->enable_panel_buttons();
    else if (o_but_ig* pause_button = button(game_button::pause))
        pause_button->enable_button();
}

// A dialog underneath comes first. Otherwise a building or resolving game carries on by itself,
// and an open one with shots played goes back to its pause, so that the clock does not start the
// moment a dialog closes. The announcement or the final result is shown again, since the game
// cannot go on without it.
void o_manager_game::return_to_play() {
    if (ui.dialogs.any_open()) return ui.dialogs.enable_panel_buttons();
    switch (phase_) {
    case game_phase::building:
    case game_phase::resolving: return;
    case game_phase::open: return game_.v_shots_current > 0 ? pause() : resume();
    case game_phase::announcing: return announce_turn();
    case game_phase::finished:
        return game_.is_multiplayer() ? dialogs_.show_multiplayer_winner() : dialogs_.show_game_results();
    }
}

// Null if the button has not been created, as with the pause button in multiplayer, so callers
// must test the result.
o_but_ig* o_manager_game::button(game_button type) const {
    for (o_but_ig* each : scene().all<o_but_ig>())
        if (each->v_type == type) return each;
    return nullptr;
}

void o_manager_game::on_key(const key_event& event) {
    if (event.which != key::escape || !event.released) return;
    // The top dialog has the first claim on the key. If it declines, the key falls through to the
    // options button, which must be enabled.
    if (o_panel* dialog = ui.dialogs.top(); dialog && dialog->escape()) return;
    if (o_but_ig* options = button(game_button::options); options && options->enabled()) options->activate_button();
}

void o_manager_game::draw(draw_list& list) const {
    draw_hud(list, ui.language, game_, modes_, records_.v_highscore.value);
    if (input_.held()) draw_guides(list, *input_.held());
}

} // namespace briskamot

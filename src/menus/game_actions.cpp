/*
 * Carries out the button actions for navigation, tutorial, help, game flow and social prompts.
 * Each function gets a click and works through the shared UI state, the account or the scene;
 * values such as a level, a player count or a language are stored before the room changes, so that
 * the next room finds them. Many actions also serve where no game is running, and return_to_play
 * then does nothing.
 */
#include "board/rules/pending_game.h"
#include "menus/actions.h"
#include "menus/flow_panel.h"
#include "menus/help_panel.h"

namespace briskamot::actions {
namespace {

void close_own(const click& on) {
    on.button.v_panel_id->close_panel();
}

// In the menu there is no game manager, and the call has no effect.
void return_to_play(const click& on) {
    if (auto* game = on.ui.scene.find<o_manager_game>()) game->return_to_play();
}

void write_tutorial_step(const click& on, tutorial_step step) {
    on.ui.account().account_data_write("tuto", static_cast<int>(step));
}

} // namespace

void go_back(const click& on) {
    close_own(on);
    if (on.ui.dialogs.any_open()) enable_buttons<o_but_ig>(on.ui.scene);
    return_to_play(on);
}

void enter_menu(const click& on) {
    on.ui.scene.go_to(room::room_menu);
}

void main_menu(const click& on) {
    on.ui.goto_menu();
}

void leave(const click& on) {
    on.ui.platform.system.end_program();
}

void change_language(const click& on) {
    const auto language = static_cast<language_code>(on.button.v_param);
    // An account without a language compares unequal to any choice, so a first choice is stored as
    // well.
    if (language != on.ui.account().language_current()) {
        on.ui.accounts.choose_language(language);
        on.ui.load_language(language);
    }
    enter_menu(on);
}

void switch_tutorial(const click& on) {
    const bool restarts = on.ui.account().tuto() == tutorial_step::stopped;
    write_tutorial_step(on, restarts ? tutorial_step::welcome : tutorial_step::stopped);
    on.button.v_text = on.ui.text(restarts ? ui_text::tutorial_restarted : ui_text::tutorial_stopped);
    // Only a restart leads back to the menu, where after_build can show the welcome step. Stopping
    // just changes the label.
    if (restarts) on.button.enter_menu.arm(5);
}

void next_tutorial_step(const click& on) {
    const tutorial_step done = on.ui.account().tuto();
    // After black_boxes the tutorial ends, and a stopped one stays stopped instead of counting on.
    const bool over = done == tutorial_step::black_boxes || done == tutorial_step::stopped;
    const auto next = over ? tutorial_step::stopped : static_cast<tutorial_step>(static_cast<int>(done) + 1);
    write_tutorial_step(on, next);
    close_own(on);
    // These two steps follow the one before at once: welcome leads to menu, and goal to
    // how_to_play. Others are only saved here, as when menu leads to goal.
    if (next == tutorial_step::menu || next == tutorial_step::how_to_play)
        show(on.ui, &o_panel_tuto::show_tutorial_step, next);
    else
        return_to_play(on);
}

void open_help_topic(const click& on) {
    close_own(on);
    show(on.ui, &o_panel_tuto::show_help_topic, static_cast<help_topic_id>(on.button.v_param));
}

void back_to_help(const click& on) {
    close_own(on);
    show(on.ui, &o_panel_tuto::show_help_index);
}

void choose_player_count(const click& on) {
    on.ui.state.g_multiplayer = on.button.v_param;
    switch_to(on.ui, &o_panel_others::show_multiplayer_setup);
}

void begin_multiplayer(const click& on) {
    on.ui.account().set("mod_timebased", 0);
    // Set directly and not through enter_menu_screen, which would put g_multiplayer back to 0 and
    // lose the chosen count.
    on.ui.state.g_menu = menu_screen::levels;
    enter_menu(on);
}

void begin_turn(const click& on) {
    on.ui.scene.find<o_manager_game>()->begin_turn();
}

void play(const click& on) {
    on.ui.scene.find<o_manager_game>()->toggle_pause_game();
}

void restart(const click& on) {
    on.ui.scene.go_to(room::room_game);
}

void next_level(const click& on) {
    ++on.ui.state.g_level;
    restart(on);
}

void resume_game(const click& on) {
    const auto saved = read_pending_game(on.ui.account().text("pendingMap").value_or(""));
    // Without a readable game the mark is cleared too; otherwise the menu would ask again and
    // again.
    if (!saved) return decline_resume(on);
    on.ui.state.g_level = saved->game.level;
    on.ui.state.g_multiplayer = saved->game.multiplayer;
    on.ui.state.g_loading = true;
    on.ui.scene.go_to(room::room_game);
}

void decline_resume(const click& on) {
    on.ui.dialogs.close_all();
    on.ui.account().account_data_write("ingame", 0);
}

void social_log_in(const click& on) {
    on.ui.dialogs.close_all();
    on.online.social->log_in_afresh();
    return_to_play(on);
}

void social_later(const click& on) {
    on.ui.dialogs.close_all();
    // Any value but -1 satisfies social_gate, so the invitation does not return by itself.
    on.ui.g_options_map.facebook_registered = 0;
    on.ui.save_options();
    return_to_play(on);
}

void social_post(const click& on) {
    on.online.social->post_soon();
}

} // namespace briskamot::actions

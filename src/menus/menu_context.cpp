/*
 * Opens the dialogs that game and social code ask for through the interfaces of dialog_opener, so
 * that those callers need not know the panel classes.
 */
#include "menus/menu_context.h"

#include "menus/flow_panel.h"
#include "menus/help_panel.h"
#include "menus/option_panel.h"
#include "online/ranking_panel.h"

namespace briskamot {

void dialog_opener::show_help_index() {
    show(ui, &o_panel_tuto::show_help_index);
}

void dialog_opener::show_options() {
    show(ui, &o_panel_option::show_options);
}

void dialog_opener::show_tutorial_step(tutorial_step step) {
    show(ui, &o_panel_tuto::show_tutorial_step, step);
}

void dialog_opener::show_pause() {
    show(ui, &o_panel_others::show_pause);
}

void dialog_opener::announce_next_player() {
    show(ui, &o_panel_others::announce_next_player);
}

void dialog_opener::show_multiplayer_winner() {
    show(ui, &o_panel_others::show_multiplayer_winner);
}

void dialog_opener::show_game_results() {
    show(ui, &o_panel_others::show_game_results, end_of_game_centre);
}

// Closes the results, multiplayer, pause and resume dialogs alike, because they share one class.
// Help, options and account dialogs stay open.
void dialog_opener::close_flow_dialogs() {
    for (o_panel* dialog : ui.scene.all<o_panel_others>()) dialog->close_panel();
}

void dialog_opener::show_facebook_failure() {
    show(ui, &o_panel_option::show_facebook_failure);
}

} // namespace briskamot

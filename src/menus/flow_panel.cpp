/*
 * Lays out the dialogs around a game: the choice and set-up of a multiplayer game, the turn
 * announcement, the multiplayer result, the pause and the offer to resume. Each method fills one
 * page from top to bottom, and its buttons carry codes that lead to the functions in actions.h.
 * The player count passes from ask_player_count through g_multiplayer to show_multiplayer_setup,
 * while the turn and the scores are read from the game in the scene.
 */
#include "menus/flow_panel.h"

#include "board/board_geometry.h"
#include "board/game_manager.h"
#include "board/hud.h"
#include "ui/panel_layout.h"

namespace briskamot {

using enum dialog_button_code;

// Needs a game manager in the scene, so the announcement and the multiplayer result cannot be
// opened from the menu.
const o_manager_game& o_panel_others::game() const {
    return *scene().find<o_manager_game>();
}

// Players count from 1: player 3 takes names[2], blue. With 0 or 5, at() throws.
void o_panel_others::add_player(panel_layout& page, int player, const std::string& suffix, font face) {
    constexpr std::array names{ui_text::yellow_player, ui_text::green_player, ui_text::blue_player,
                               ui_text::red_player};
    page.line(text(names.at(player - 1)) + suffix,
              {.colour = player_colour(player), .indent = panel_layout::list_indent, .face = face});
    page.plate();
}

void o_panel_others::ask_player_count() {
    auto page = lay_out({});
    page.title(text(ui_text::multiplayer));
    page.line(text(ui_text::how_many_players));
    page.gap(32);
    // The last value is the one that choose_player_count reads back from the button.
    for (int players = 2; players <= configuration::most_players; ++players)
        page.button({player_count, std::to_string(players), players});
    page.gap(panel_layout::group_gap);
    page.button({back});
    page.centre();
}

void o_panel_others::show_multiplayer_setup() {
    // Must already hold the chosen number, which is why choose_player_count stores it before it
    // switches here.
    const int players = ui.state.g_multiplayer;
    auto page = lay_out({});
    page.title(text(ui_text::multiplayer));
    page.line(text(ui_text::select_level_for) + std::to_string(players) + text(ui_text::players_game));
    page.line(text(ui_text::first_reaching) + std::to_string(configuration::g_score_multi) + text(ui_text::wins));
    page.gap(24);
    page.line(text(ui_text::select_your_colour));
    page.line(text(ui_text::order_of_play));
    for (int player = 1; player <= players; ++player) add_player(page, player);
    page.button({begin_multiplayer});
    page.centre();
}

void o_panel_others::announce_next_player() {
    const int player = game().state().v_player_current;
    // The first player comes round again in later rounds, so the shot count is needed as well to
    // recognise the opening turn.
    const bool first_turn = player == v_player_first && game().state().v_shots_current == 0;
    position.x = board_centre.x;
    auto page = lay_out({.width = 550});
    page.title(text(first_turn ? ui_text::lets_go : ui_text::next_player));
    page.line(text(ui_text::next_player_is));
    add_player(page, player, "", font::font_player);
    page.gap(24);
    page.line(text(ui_text::one_minute_to_play));
    page.line(text(ui_text::your_turn));
    page.gap(32);
    page.button({begin_turn});
    page.cover(cells_area);
}

void o_panel_others::show_multiplayer_winner() {
    const auto v_multiplayer_grid = rank_players(game().state());
    auto page = lay_out({.width = 600, .step = -8});
    page.title(text(ui_text::victory), {player_colour(v_multiplayer_grid.front().player)});
    page.plate();
    // place stops at 2, so only the first two rows get a heading. With three players, the first
    // follows winner_is, the second otherwise, and the third stands without one.
    for (int place = 0; const auto& [player, score] : v_multiplayer_grid) {
        if (place < 2) page.line(text(place++ == 0 ? ui_text::winner_is : ui_text::otherwise));
        add_player(page, player, " = " + std::to_string(score));
    }
    page.button({restart});
    page.button({main_menu});
    page.centre();
    enable_buttons<o_result>(scene());
}

void o_panel_others::show_pause() {
    position.x = board_centre.x;
    auto page = lay_out({.width = 550});
    page.title(text(ui_text::pause) + "!");
    page.line(text(ui_text::game_is_paused), {.align = alignment::centre});
    page.gap(32);
    page.button({play});
    page.cover(cells_area);
    enable_buttons<o_result>(scene());
    // Marks the account as being in a game, which makes resume_gate offer to continue it when the
    // menu next runs. decline_resume clears the mark.
    ui.account().account_data_write("ingame", 1);
}

void o_panel_others::ask_resume_pending_game() {
    auto page = lay_out({.width = 700, .step = -8});
    page.title(text(ui_text::pending_game));
    page.line(text(ui_text::continue_last_game));
    page.button({resume_game});
    page.button({decline_resume});
    page.centre();
}

} // namespace briskamot

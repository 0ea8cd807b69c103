// The game is saved after every shot and every bonus. Each save keeps the record that it replaces, for the undo.
#include "board/game_manager.h"
#include "board/rules/bonuses.h"
#include "board/rules/pending_game.h"

namespace briskamot {

void o_manager_game::save_pending_game() {
    // One write for the three keys, so that a cut-off finds all of this save or none of it.
    account_data& account = ui.account();
    if (game_.v_shots_current > 0) account.set("ingame", 1);
    if (const auto replaced = account.text("pendingMap")) account.set("lastShotMap", std::string{*replaced});
    account.account_data_write("pendingMap", pending_game_text(game_));
}

bool o_manager_game::restore_pending_game() {
    const auto saved = read_pending_game(ui.account().text("pendingMap").value_or(""));
    if (!saved) return false;
    game_ = saved->game;
    fill_board();
    if (saved->has_board) show_restored_game();
    return true;
}

void o_manager_game::show_restored_game() {
    ui.account().account_data_write("ingame", 1);
    if (game_.is_multiplayer()) return;
    if (!game_.v_bonus_randomize) i_but_bonus[bonus::randomize]->retire_bonus_button();
    if (!game_.v_bonus_noblack) i_but_bonus[bonus::noblack]->retire_bonus_button();
    if (!game_.v_bonus_undo) i_but_bonus[bonus::undo]->retire_bonus_button();
    pause();
}

/// The record under that key, if it is one that this game could go back to.
std::optional<game_state> o_manager_game::undo_target(std::string_view key) const {
    const auto saved = read_pending_game(ui.account().text(key).value_or(""));
    return saved && can_undo_to(game_, saved->game) ? std::optional{saved->game} : std::nullopt;
}

bool o_manager_game::can_use(bonus type) const {
    if (type == bonus::randomize) return game_.v_bonus_randomize;
    if (type == bonus::noblack) return game_.v_bonus_noblack && count_black_letters(game_.board) > 0;
    if (!game_.v_bonus_undo || game_.v_shots_current == 0 || !ui.account().text("lastShotMap")) return false;

    // The save that ends a shot makes the latest record the previous one, before the button can be pressed.
    return undo_target(phase_ == game_phase::resolving ? "pendingMap" : "lastShotMap").has_value();
}

void o_manager_game::refresh_bonus(bonus type) {
    const auto& bonus_button = i_but_bonus[type];
    if (!bonus_button) return;
    if (can_use(type))
        bonus_button->enable_button();
    else
        bonus_button->disable_button();
}

void o_manager_game::use_bonus(bonus type) {
    input_.put_back();
    switch (type) {
    case bonus::randomize: bonus_randomize(game_, dealer_, ui.language); break;
    case bonus::noblack: bonus_noblack(game_); break;
    case bonus::undo:
        if (const auto before = undo_target("lastShotMap")) bonus_undo(game_, *before);
        tiles_.replace_letters();
        if (game_.v_shots_current > 0) show_tutorial_if_due(tutorial_step::definition);
        break;
    }
    tiles_.refresh_letters();
    constexpr std::array counters{"bonus_randomize", "bonus_noblack", "bonus_undo"};
    ui.account().count(counters.at(static_cast<int>(type) - 1), -1);
    save_pending_game();
}

} // namespace briskamot

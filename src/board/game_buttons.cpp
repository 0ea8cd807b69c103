/*
 * Places the buttons around the board, draws them and passes their presses on to the game, its
 * dialogs or the scene. The row below the board starts disabled, and the controller enables it
 * when the board opens or the game pauses. A bonus button works once: it fires, shrinks for a few
 * frames and destroys itself.
 */
#include "board/game_buttons.h"

#include "board/board_geometry.h"
#include "board/game_manager.h"

namespace briskamot {
namespace {

constexpr button_art round_art{sprite::s_but_ig, 52, 52, true};
constexpr button_art pause_art{sprite::s_but_pause, 60, 60, true};
constexpr button_art bonus_art{sprite::s_but_bonus, 56, 56, true};
constexpr int shrink_frames = 5;

/// Menu and restart stand far from the board, because a letter let go over a button fires it.
point place_of(game_button type) {
    constexpr double bottom_row = 738;
    switch (type) {
    case game_button::menu: return {308, bottom_row};
    case game_button::restart: return {372, bottom_row};
    case game_button::options: return {436, bottom_row};
    case game_button::sound: return {500, bottom_row};
    case game_button::help: return {564, bottom_row};
    case game_button::pause: break;
    }
    return centre_of({0, 0}) + point{240, -98};
}

point place_of(bonus type) {
    // The bonuses count from 1, so randomize is level with the first row, noblack 82 below it and
    // undo 164 below.
    return centre_of({0, 0}) + point{-108, 82.0 * (static_cast<int>(type) - 1)};
}

} // namespace

o_but_ig::o_but_ig(ui_context& context, o_manager_game& game, game_dialogs& dialogs, game_button type)
    : o_but{context, place_of(type), type == game_button::pause ? pause_art : round_art},
      v_type{type},
      game_{game},
      dialogs_{dialogs} {
    if (type == game_button::pause) return;
    disable_button();
    glide_along(glide({-100, position.y}, position - point{100, 0}, position));
}

void o_but_ig::activate_button() {
    // Pausing comes first, so that a pause dialog, if one is due, is opened before the help or the
    // options.
    if (v_type == game_button::help || v_type == game_button::options) game_.pause_if_running();
    switch (v_type) {
    case game_button::help: return dialogs_.show_help_index();
    case game_button::restart: return scene().go_to(room::room_game);
    case game_button::sound: return ui.sounds.toggle_sound();
    case game_button::options: return dialogs_.show_options();
    case game_button::menu: return ui.goto_menu();
    case game_button::pause: return game_.toggle_pause_game();
    }
}

sprite o_but_ig::icon() const {
    switch (v_type) {
    case game_button::help: return sprite::s_icon_help;
    case game_button::restart: return sprite::s_icon_restart;
    case game_button::sound:
        return is_on(ui.g_options_map.sounds_enable) ? sprite::s_icon_sound_on : sprite::s_icon_sound_off;
    case game_button::options: return sprite::s_icon_options;
    case game_button::menu: return sprite::s_icon_menu;
    case game_button::pause: break;
    }
    // While a shot resolves, the button keeps the pause icon even if g_paused is set.
    const bool waiting = ui.state.g_paused && game_.phase() != game_phase::resolving;
    return waiting ? sprite::s_icon_play : sprite::s_icon_pause;
}

o_but_nextplayer::o_but_nextplayer(ui_context& context, o_manager_game& game, double place_y)
    : o_but{context, {}, {sprite::s_but_nextplayer, 176, 44}}, game_{game} {
    v_text = ui.text(ui_text::next);
    const double y = place_y + 24;
    glide_along(glide({report_start_x, y}, {100, y}, {160, y}));
    // A dialog may already lie over the report, and the button must not be pressed through it.
    if (ui.dialogs.any_open()) disable_button();
}

void o_but_nextplayer::activate_button() {
    game_.turn_change();
    // The button goes with its turn, so one report cannot pass the turn twice.
    destroy();
}

o_but_ig_bonus::o_but_ig_bonus(ui_context& context, o_manager_game& game, bonus type)
    : push_button{context, place_of(type), bonus_art}, game_{game}, v_type{type} {
    disable_button();
}

// Asked at the release, since the game may have stopped taking bonuses while the button was held.
void o_but_ig_bonus::on_release() {
    if (game_.takes_bonus()) push_button::on_release();
}

void o_but_ig_bonus::activate_button() {
    game_.use_bonus(v_type);
    // This makes enabled() false at once, so a resume during the shrinking cannot revive the
    // button.
    retire_bonus_button();
}

void o_but_ig_bonus::step() {
    push_button::step();
    // The count starts at 0. Frames 1 to 5 are drawn at scales 1, 0.8, 0.6, 0.4 and 0.2, and the
    // sixth step destroys the button.
    if (v_destruct && ++*v_destruct > shrink_frames) destroy();
}

void o_but_ig_bonus::draw(draw_list& list) const {
    if (!v_destruct) return push_button::draw(list);
    // The floor keeps a count of 0 at full size, where the formula alone would give 1.2.
    const double scale = 1 - 0.2 * std::max(0, *v_destruct - 1);
    list.push_back(sprite_draw{.image = bonus_art.image, .at = position, .scale = scale});
}

void o_but_ig_bonus::draw_face(draw_list& list) const {
    // In the order of the bonus enumeration, whose values start at 1.
    constexpr std::array icons{sprite::s_icon_randomize, sprite::s_icon_noblack, sprite::s_icon_undo};
    list.push_back(sprite_draw{.image = icons.at(static_cast<int>(v_type) - 1), .at = position + point{1, 1}});
}

} // namespace briskamot

/*
 * Provides the buttons and mode boxes of the two menus and the way from one menu to the other.
 * Menu buttons open dialogs or change the room, level buttons start a game, and the boxes change
 * the modes of the account. The modes decide which levels are locked and which records are shown,
 * so a click on a box reloads the level data and refreshes the level buttons in place.
 */
#include "menus/menu_buttons.h"

#include "menus/flow_panel.h"
#include "menus/option_panel.h"
#include "online/account_panel.h"

#include <array>

namespace briskamot {
namespace {

ui_text label_of(menu_button type) {
    switch (type) {
    case menu_button::play_alone: return ui_text::play_alone;
    case menu_button::multiplayer: return ui_text::multiplayer;
    case menu_button::account: return ui_text::account;
    case menu_button::options: return ui_text::options;
    case menu_button::leave: return ui_text::leave;
    case menu_button::main_menu: return ui_text::main_menu;
    case menu_button::rankings: break;
    }
    // Serves rankings, and would also label any new type that has no case above.
    return ui_text::rankings;
}

// key is the name under which the mode is written and flag the member from which it is read back.
// Both must mean the same mode, or a box would tick another one.
struct mode_box_form {
    point at;
    ui_text label;
    ui_text description;
    std::string_view key;
    bool game_modes::*flag;
};

const mode_box_form& form_of(mode_box type) {
    using enum ui_text;
    static constexpr std::array<mode_box_form, 4> forms{{
        {{75, 508}, shot_limit, shot_limit_description, "mod_turnbased", &game_modes::mod_turnbased},
        {{75, 598}, time_limit, time_limit_description, "mod_timebased", &game_modes::mod_timebased},
        {{750, 508}, beginner_mode, beginner_mode_description, "mod_beginner", &game_modes::mod_beginner},
        {{750, 598}, random_mode, random_mode_description, "mod_random", &game_modes::mod_random},
    }};
    // The enumeration starts at 1, so random, with 4, takes the last of the four forms. Their
    // order must follow the enumeration.
    return forms.at(static_cast<std::size_t>(type) - 1);
}

// Level 1 stands at {132, 272}, and each further level 108 to the right. The sine keeps the
// heights between 176 and 368.
point place_of_level(int level) {
    return {24 + 108.0 * level, 272 + 96 * std::sin(18.0 * (level - 1))};
}

} // namespace

o_but_menu::o_but_menu(ui_context& context, menu_button type, point resting_place)
    : o_but{context, resting_place, {sprite::s_but_menu, 256, 56}}, v_type{type} {
    // Starts below the screen and disabled, so that it cannot be pressed while it glides in;
    // after_build enables it.
    v_text = ui.text(label_of(type));
    disable_button();
    glide_along(glide({position.x, screen_height + 400}, position + point{0, 120}, position));
}

void o_but_menu::activate_button() {
    switch (v_type) {
    case menu_button::play_alone: return enter_menu_screen(ui, menu_screen::levels);
    case menu_button::multiplayer: return show(ui, &o_panel_others::ask_player_count);
    case menu_button::account: return show(ui, &o_panel_account::show_account_list);
    case menu_button::options: return show(ui, &o_panel_option::show_options);
    case menu_button::leave: return ui.platform.system.end_program();
    case menu_button::main_menu: return enter_menu_screen(ui, menu_screen::main);
    case menu_button::rankings: return ui.platform.system.open_web_page(ui.config.ranking_page);
    }
}

// The state must be set before the room changes, since the new menu manager builds from it. A
// g_multiplayer of 0 means one player.
void enter_menu_screen(ui_context& ui, menu_screen screen) {
    ui.state.g_menu = screen;
    ui.state.g_multiplayer = 0;
    ui.scene.go_to(room::room_menu);
}

o_but_menu_lvl::o_but_menu_lvl(ui_context& context, int level)
    : o_but{context, place_of_level(level), {sprite::s_but_menu_lvl, 78, 78, true}}, level_{level} {
    v_text = std::to_string(level);
    disable_button();
    setup_button();
}

void o_but_menu_lvl::setup_button() {
    const account_data& account = ui.account();
    const bool alone = ui.state.g_multiplayer == 0;
    const auto best = [&](record_kind kind) {
        const int points = account.best(kind, level_);
        return alone && points > 0 ? std::to_string(points) : "";
    };
    // With a progress of 3, level 3 is open and level 4 locked. Nothing is locked in multiplayer
    // or when the modes are not limited.
    v_locked = alone && account.modes().limited() && level_ > account.g_progress_level();
    v_text_2 = best(record_kind::highscore);
    // The best shot appears only beneath a high score, never alone.
    v_text_3 = v_text_2.empty() ? "" : best(record_kind::bestshot);
}

void o_but_menu_lvl::activate_button() {
    ui.state.g_level = level_;
    scene().go_to(room::room_game);
}

void o_but_menu_lvl::draw_face(draw_list& list) const {
    constexpr text_style record_style{.colour = colour::yellow, .align = alignment::centre, .width = 100};
    draw_line(list, v_text, {-2, 0}, {.colour = label_colour(colour::white), .align = alignment::centre});
    draw_line(list, v_text_2, {-2, 60}, record_style);
    draw_line(list, v_text_3, {-2, 88}, record_style);
}

// The base is built before v_type is set, so its arguments have to use the parameter.
o_box_menu::o_box_menu(ui_context& context, mode_box type)
    : o_but_box{context, form_of(type).at, form_of(type).label, form_of(type).description, layer::pieces},
      v_type{type} {}

// Read from the account at each call, so the tick needs no copy that could fall out of step.
o_but_box::mark o_box_menu::state() const {
    return ui.account().modes().*form_of(v_type).flag ? mark::ticked : mark::clear;
}

void o_box_menu::activate_button() {
    ui.account().account_data_write(form_of(v_type).key, state() != mark::ticked);
    // The order matters: the new mode selects the data to load, and setup_button then reads the
    // locks and records from it.
    ui.account().account_data_load_levels();
    for (o_but_menu_lvl* level : scene().all<o_but_menu_lvl>()) level->setup_button();
}

} // namespace briskamot

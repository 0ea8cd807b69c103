/*
 * Runs the main menu and the level menu, which share one room and differ by shows_levels. At each
 * step without an open dialog, a row of gates checks language, account, ownership, social login
 * and a pending game, and the first one that is not satisfied stops the step. Once they pass,
 * v_time counts the frames in which title, buttons and boxes appear. When v_creating falls,
 * after_build shows a due lesson or enables the buttons.
 */
#include "menus/menu_manager.h"

#include "menus/flow_panel.h"
#include "menus/help_panel.h"
#include "menus/menu_buttons.h"
#include "menus/option_panel.h"
#include "menus/title_tile.h"
#include "online/account_panel.h"
#include "ui/mouse_pointer.h"
#include "ui/outlined_text.h"

namespace briskamot {
namespace {

// A button is made in the one step where v_time equals its frame. Counting starts at 1, so a frame
// of 0 would never come.
struct scheduled_button {
    int frame;
    menu_button type;
    point resting_place;
};

constexpr scheduled_button main_menu_buttons[] = {
    {16, menu_button::play_alone, {640, 352}}, {26, menu_button::multiplayer, {640, 424}},
    {36, menu_button::account, {640, 496}},    {56, menu_button::rankings, {640, 568}},
    {66, menu_button::options, {368, 718}},    {76, menu_button::leave, {912, 718}}};
// Must not be less than the last frame above, or the buttons after it would never be made.
constexpr int main_menu_frames = 76;

constexpr scheduled_button level_menu_buttons[] = {{1, menu_button::options, {368, 718}},
                                                   {11, menu_button::main_menu, {912, 718}},
                                                   {21, menu_button::rankings, {640, 718}}};
// This is the frame of the tenth and last level button. With 30 there would be only nine.
constexpr int level_menu_frames = 31;

} // namespace

o_manager_menu::o_manager_menu(const menu_context& context)
    : instance{context.ui.scene, {}, layer::backdrop}, ui{context.ui}, online_{context.online} {
    // Loaded first because the level buttons read their locks and records as they are built.
    if (shows_levels()) ui.account().account_data_load_levels();
    if (is_desktop(ui.platform.system.type()) && !scene().find<o_item_mouse>()) scene().create<o_item_mouse>(scene());
}

// No slot then matches the menu, so owner_gate rebuilds it for the next account. Until then the
// greeting with the old name is hidden.
void o_manager_menu::forget_account() {
    built_for_ = no_slot;
    v_draw_text = false;
}

void o_manager_menu::step() {
    if (ui.dialogs.any_open()) return;
    // The order counts: the later gates read the current account, which account_gate has to load
    // first. The short circuit also keeps two gates from opening dialogs in the same step.
    if (!language_gate() || !account_gate() || !owner_gate() || !social_gate() || !resume_gate()) return;
    if (!v_creating) return after_build();

    ++v_time;
    build_title();
    if (shows_levels())
        build_level_menu();
    else
        build_main_menu();
}

bool o_manager_menu::language_gate() {
    if (ui.accounts.device_language()) return true;
    // This runs at every step while no language is chosen, so a running timer is left alone.
    if (!language_timer_.armed()) language_timer_.arm(5);
    return false;
}

void o_manager_menu::open_language_choice() {
    switch_to(ui, &o_panel_option::show_language_choice);
}

bool o_manager_menu::account_gate() {
    profile& accounts = ui.accounts;
    if (accounts.current_account_is_loaded()) return true;
    if (online_.client.under_way()) {
        disable_buttons(scene()); // The request may be about to fill the slot, and until then nobody can play.
        return false;
    }

    const int current = accounts.account_list_get_current_id();
    // Prefers the current slot, then the first named one. If slot 2 is current but unnamed and
    // slot 3 is named, 3 is taken; with no names at all, slot 1 becomes current and the player is
    // asked to create an account or log in.
    const auto named = accounts.slot_is_named(current) ? current : accounts.first_named_slot();
    accounts.make_current(named.value_or(1));
    if (!named) {
        show(ui, &o_panel_account::show_create_or_login);
        return false;
    }
    accounts.account_data_load();
    // False even after loading, so the next step starts from the first gate with the loaded
    // account.
    return false;
}

/// What is built shows one account's locks and records, in the texts and letter points of one language.
bool o_manager_menu::owner_gate() {
    const language_code wanted = ui.account().language_current().value_or(ui.language.language);
    if (wanted == ui.language.language && ui.account().slot() == built_for_) return true;
    ui.load_language(wanted);
    scene().go_to(room::room_menu);
    return false;
}

bool o_manager_menu::social_gate() {
    // -1 means that the question is still open. While a login is running, the gate waits without
    // showing the invitation again.
    if (!online_.social || ui.g_options_map.facebook_registered != -1) return true;
    if (!online_.social->logging_in()) show(ui, &o_panel_option::show_facebook_invite);
    return false;
}

bool o_manager_menu::resume_gate() {
    if (!ui.account().ingame()) return true;
    show(ui, &o_panel_others::ask_resume_pending_game);
    return false;
}

void o_manager_menu::build_title() {
    constexpr std::string_view title = configuration::g_titre;
    // The first and last letters are 96 * (n - 1) apart, so five letters span 384 and start 192
    // left of the middle.
    constexpr double v_title_start = (screen_width - 96 * (title.size() - 1)) / 2.0;
    const int tile = v_time / 3;
    // One letter in three frames: frame 1 makes the first and frame 4 the second. The level menu
    // stops at frame 31, which leaves time for eleven letters.
    if (v_time % 3 == 1 && tile < std::ssize(title))
        scene().create<o_item_letter_menu>(ui, point{v_title_start + 96 * tile, 64 + 8 * std::sin(30.0 * tile)},
                                           title[tile]);
}

void o_manager_menu::build_main_menu() {
    for (const auto& [frame, type, place] : main_menu_buttons)
        if (frame == v_time) scene().create<o_but_menu>(ui, type, place);
    if (v_time < main_menu_frames) return;
    v_creating = false;
    v_draw_text = true;
    if (!ui.account().registered()) online_.client.check_connection();
}

void o_manager_menu::build_level_menu() {
    const bool alone = ui.state.g_multiplayer == 0;
    for (const auto box : {mode_box::shot_limit, mode_box::time_limit, mode_box::beginner, mode_box::random})
        if (v_time == 1 + 5 * static_cast<int>(box) && (alone || box >= mode_box::beginner))
            scene().create<o_box_menu>(ui, box);
    // Frames 4, 7 and so on up to 31 make the levels 1 to 10.
    if (v_time > 1 && v_time % 3 == 1) scene().create<o_but_menu_lvl>(ui, v_time / 3);
    for (const auto& [frame, type, place] : level_menu_buttons)
        if (frame == v_time && (alone || type != menu_button::rankings)) scene().create<o_but_menu>(ui, type, place);
    v_creating = v_time < level_menu_frames;
}

void o_manager_menu::after_build() {
    const tutorial_step step = ui.account().tuto();
    const bool lesson_due = step == tutorial_step::welcome || step == tutorial_step::menu;
    if (shows_levels() && lesson_due && ui.state.g_multiplayer == 0)
        return show(ui, &o_panel_tuto::show_tutorial_step, step);
    // The level menu enables its buttons at each step without a dialog, the main menu only while
    // v_init is set.
    if (shows_levels() || v_init) enable_buttons(scene());
    v_init = false;
}

void o_manager_menu::leave_level_menu() {
    if (shows_levels() && !ui.dialogs.any_open()) enter_menu_screen(ui, menu_screen::main);
}

void o_manager_menu::on_key(const key_event& event) {
    if (!event.released) return;
    // Backspace leaves the level menu, but not while a dialog is open.
    if (event.which == key::backspace) leave_level_menu();
    if (event.which != key::escape) return;
    // Escape goes to the topmost dialog. Without one it opens the options, once the menu is
    // complete.
    if (o_panel* dialog = ui.dialogs.top())
        dialog->escape();
    else if (!v_creating)
        show(ui, &o_panel_option::show_options);
}

void o_manager_menu::draw(draw_list& list) const {
    list.push_back(sprite_draw{.image = shows_levels() ? sprite::s_bg_room_1 : sprite::s_bg_room_0});
    // Raised at the end of build_main_menu, so the level menu shows neither greeting nor version.
    if (!v_draw_text) return;
    draw_outlined_text(list, {ui.text(ui_text::welcome) + ui.account().name() + "!",
                              {640, 220},
                              {.face = font::font_default_big,
                               .colour = colour::yellow,
                               .outline = 3,
                               .align = alignment::centre,
                               .wrap = false}});
    draw_outlined_text(
        list,
        {std::string{configuration::g_version}, {1112, 672}, {.colour = colour::black, .align = alignment::centre}});
}

} // namespace briskamot

/*
 * Turns the code of a dialog button into its label and its action through one constant table.
 * label_of looks the row up for its text; run_action looks it up again and calls its function with
 * a click made of the UI context, the online services and the button itself. An action is either a
 * function from actions.h or an instance of go_to, which does no more than switch to another
 * dialog. The table holds no state, so whatever varies between two buttons of one code has to
 * travel on the button.
 */
#include "menus/dialog_button_table.h"

#include "menus/actions.h"
#include "menus/option_panel.h"
#include "online/account_panel.h"

namespace briskamot {
namespace {

using code = dialog_button_code;
using namespace actions;

// The dialog and its arguments are template arguments, so each instance is a plain function that
// fits the function pointer in a row. A lambda with captures would not fit there.
template <auto screen, auto... arguments>
void go_to(const click& on) {
    switch_to(on.ui, screen, arguments...);
}

// For example, ask_to_confirm<language_code::fr> points to the go_to that opens
// confirm_language_change with fr. The language itself changes later, in change_language.
template <language_code language>
constexpr auto ask_to_confirm = go_to<&o_panel_option::confirm_language_change, language>;

// Stands in a row whose label is not fixed. The player_count buttons, for instance, get their
// numbers from ask_player_count.
constexpr std::nullopt_t by_screen = std::nullopt;

// Rows are found by their code and not by their position, so they may stand in any order. If a
// code had two rows, the first would win.
struct row {
    dialog_button_code button;
    std::optional<ui_text> label;
    void (*action)(const click&);
};

// clang-format off
constexpr row table[] = {
    {code::switch_tutorial,          by_screen,               switch_tutorial},
    {code::languages,                ui_text::languages,      go_to<&o_panel_option::show_language_choice>},
    {code::sounds,                   ui_text::sounds,         go_to<&o_panel_option::show_sound_options>},
    {code::back_to_options,          ui_text::back,           go_to<&o_panel_option::show_options>},
    {code::english,                  ui_text::english,        ask_to_confirm<language_code::en>},
    {code::french,                   ui_text::french,         ask_to_confirm<language_code::fr>},
    {code::spanish,                  ui_text::spanish,        ask_to_confirm<language_code::es>},
    {code::back_to_languages,        ui_text::back,           go_to<&o_panel_option::show_language_choice>},
    {code::confirm_language,         ui_text::validate,       change_language},
    {code::player_count,             by_screen,               choose_player_count},
    {code::back,                     ui_text::back,           go_back},
    {code::begin_turn,               ui_text::ok,             begin_turn},
    {code::register_name,            ui_text::register_name,  register_name},
    {code::begin_multiplayer,        ui_text::ok,             begin_multiplayer},
    {code::account_slot,             by_screen,               choose_slot},
    {code::select_account,           ui_text::select,         select_account},
    {code::ask_delete_account,       ui_text::delete_account, go_to<&o_panel_account::show_delete_confirm>},
    {code::delete_account,           ui_text::delete_account, delete_account},
    {code::cancel_account_operation, ui_text::cancel,         cancel_account_operation},
    {code::validate_name,            ui_text::validate,       validate_name},
    {code::back_to_name_entry,       ui_text::back,           open_name_entry},
    {code::play,                     ui_text::play,           play},
    {code::back_to_help,             ui_text::back,           back_to_help},
    {code::help_topic,               by_screen,               open_help_topic},
    {code::post_for_ranking,         ui_text::ranking,        post_for_ranking},
    {code::use_name,                 ui_text::use_name,       use_name},
    {code::enter_name,               by_screen,               begin_account_operation},
    {code::retry_request,            ui_text::retry,          retry_request},
    {code::go_offline,               ui_text::go_offline,     enter_menu},
    {code::social_log_in,            by_screen,               social_log_in},
    {code::social_later,             ui_text::later,          social_later},
    {code::social_invitation,        ui_text::facebook,       go_to<&o_panel_option::show_facebook_invite>},
    {code::social_post,              ui_text::facebook,       social_post},
    {code::resume_game,              ui_text::yes,            resume_game},
    {code::decline_resume,           ui_text::no,             decline_resume},
    {code::leave,                    ui_text::leave,          leave},
    {code::restart,                  ui_text::restart,        restart},
    {code::next_level,               ui_text::next_level,     next_level},
    {code::next_tutorial_step,       ui_text::ok,             next_tutorial_step},
    {code::main_menu,                ui_text::main_menu,      main_menu},
};
// clang-format on

const row& row_of(dialog_button_code button) {
    // The result of the search is dereferenced without a test, so a code must have its row here
    // before a button may carry it.
    return *std::ranges::find(table, button, &row::button);
}

} // namespace

std::string dialog_button_table::label_of(dialog_button_code button) const {
    const auto label = row_of(button).label;
    return label ? context_.ui.text(*label) : "";
}

void dialog_button_table::run_action(o_but_panel& button) {
    // The click is a temporary made of references and ends with the call, so an action must not
    // keep a pointer to it.
    row_of(button.v_type).action({context_.ui, context_.online, button});
}

} // namespace briskamot

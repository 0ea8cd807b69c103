/*
 * Lays out the pages for choosing, creating, logging in to and deleting a local account. Each
 * method builds a complete page from the current state of the accounts and centres it last; the
 * presses are answered elsewhere, by button code and parameter. Only the name entry leaves
 * something behind, the handle to its keyboard, which close_panel needs.
 */
#include "online/account_panel.h"

#include "ui/panel_layout.h"

namespace briskamot {

using enum dialog_button_code;

void o_panel_account::show_account_list() {
    const profile& accounts = ui.accounts;
    // The current slot may have no name, for instance before the first account exists. The title
    // then says so, and the back button is left out below, which keeps the player on the list
    // until an account is selected.
    const bool selected = accounts.slot_is_named(accounts.account_list_get_current_id());
    auto page = lay_out({});
    page.title(selected ? accounts.account_list_get_current_name() : text(ui_text::no_account_selected));
    page.line(text(accounts.account_list_get_nb() == 0 ? ui_text::create_first_account : ui_text::manage_accounts));
    // Slots count from 1, and each gets a button whether it is named or not. The slot number is
    // the button's parameter, which tells the otherwise equal buttons apart.
    for (int slot = 1; slot <= slot_count; ++slot)
        page.button({account_slot, accounts.account_list_get_name(slot), slot});
    page.gap(panel_layout::group_gap);
    if (selected) page.button({back});
    page.centre();
}

void o_panel_account::show_account_actions() {
    auto page = lay_out({});
    page.title(text(ui_text::welcome) + ui.accounts.account_list_get_current_name());
    page.line(text(ui_text::what_to_do_with_account));
    page.buttons({{select_account}, {ask_delete_account}});
    page.centre();
}

void o_panel_account::show_delete_confirm() {
    auto page = lay_out({});
    page.title(ui.accounts.account_list_get_current_name());
    page.line(text(ui_text::confirm_delete));
    page.buttons({{delete_account}, {cancel_account_operation}});
    page.centre();
}

void o_panel_account::show_create_or_login() {
    auto page = lay_out({});
    page.title(text(ui_text::create_an_account));
    page.line(text(ui_text::create_new_account), {.align = alignment::centre});
    page.gap(12);
    // Creating and logging in share the enter_name code; the operation passed as parameter is what
    // separates them.
    page.button({enter_name, text(ui_text::create), static_cast<int>(account_operation::create)});
    page.gap(64);
    page.line(text(ui_text::already_have_account), {.align = alignment::centre});
    page.gap(12);
    page.button({enter_name, text(ui_text::log_in), static_cast<int>(account_operation::log_in)});
    page.gap(panel_layout::group_gap);
    page.button({cancel_account_operation});
    page.centre();
}

void o_panel_account::show_name_entry(const std::string& preset) {
    auto page = lay_out({.width = 1186});
    page.title(text(ui_text::nickname));
    page.line(text(ui_text::enter_nickname), {.align = alignment::centre});

    // The keys have fixed places on the screen: these gaps put the text above them and the buttons below.
    page.gap(156);
    keyboard_ = page.control<obj_keyboard>(0, name_rule, preset);
    page.gap(320);
    page.buttons({{validate_name}, {cancel_account_operation}});
    page.centre();
    // This must follow the buttons, since the validate button has to exist to be found. It sets
    // the button's first state from the preset name, before any key is pressed.
    button_with(validate_name)->set_validation(keyboard_->length_is_valid());
}

// The keyboard is a control with a closing of its own, done before the base closes the panel. The
// handle is empty if no name entry was shown.
void o_panel_account::close_panel() {
    if (keyboard_) keyboard_->close_keyboard();
    o_panel::close_panel();
}

} // namespace briskamot

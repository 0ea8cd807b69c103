/*
 * Fills the dialogs shown while an account is being registered or logged in, or a score is being
 * posted. Each method lays out a page, adds its text and buttons, and centres it last, once all
 * the content is in. Nothing is sent from here: the buttons only carry codes, some with a label or
 * a value of their own.
 */
#include "online/request_panel.h"

#include "online/ranking_panel.h"
#include "ui/panel_layout.h"

namespace briskamot {

using enum dialog_button_code;

// There is no button to leave by. The request manager closes this dialog when a reply arrives, or
// switches to another when the watchdog gives the request up.
void o_panel_request::show_please_wait() {
    auto page = lay_out({});
    page.title(text(ui_text::please_wait));
    page.centre();
}

void o_panel_request::show_offline() {
    auto page = lay_out({.width = 1024, .step = -8});
    page.title(text(ui_text::offline_title));
    page.line(text(ui_text::offline_details));
    page.line(text(ui_text::may_go_offline));
    // Going offline is offered only in the menu room; anywhere else the second button cancels the
    // account operation.
    page.buttons({{retry_request}, {ui.in_room(room::room_menu) ? go_offline : cancel_account_operation}});
    page.centre();
}

void o_panel_request::show_name_in_use() {
    auto page = lay_out({});
    page.title(text(ui_text::name_in_use), {.face = font::font_default});
    page.line(text(ui_text::name_in_use_details));
    // The middle button carries the create operation as its number, so the new name is entered for
    // creating an account.
    page.buttons({{use_name},
                  {enter_name, text(ui_text::change_name), static_cast<int>(account_operation::create)},
                  {cancel_account_operation}});
    page.centre();
}

void o_panel_request::show_name_unknown() {
    auto page = lay_out({});
    page.title(text(ui_text::name_unknown), {.face = font::font_default});
    page.buttons({{register_name}, {back_to_name_entry}, {cancel_account_operation}});
    page.centre();
}

void o_panel_request::show_name_rejected(name_fault fault) {
    auto page = lay_out({});
    page.title(text(fault == name_fault::reserved ? ui_text::invalid_name : ui_text::account_exists));
    page.buttons({{back_to_name_entry}, {cancel_account_operation}});
    page.centre();
}

void o_panel_request::show_server_error(server_error variant) {
    auto page = lay_out({.width = 700});
    page.title(text(ui_text::error));
    page.line(text(ui_text::server_error_details));
    // Only a failed name check can be repeated as it was. The other variant ends a game, so it
    // offers to post the score again or to move on without a ranking.
    if (variant == server_error::name_check) {
        page.button({retry_request});
        page.button({cancel_account_operation});
    } else {
        page.button({post_for_ranking, text(ui_text::retry)});
        add_play_again_buttons(page, scene());
        page.button({main_menu});
        page.button({leave});
    }
    page.centre();
}

} // namespace briskamot

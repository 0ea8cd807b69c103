/*
 * Carries out the clicks of the account panels and sends their requests. `begin_account_operation`
 * stores in `g_DB_operation` what a name is wanted for, and `validate_name` reads it back to pick
 * the request once the name has passed its checks. Apart from the connection check in
 * `select_account`, each request is followed by the waiting panel.
 */
#include "menus/actions.h"
#include "menus/flow_panel.h"
#include "menus/menu_manager.h"
#include "online/account_panel.h"
#include "online/request_panel.h"
#include "platform/text.h"

namespace briskamot::actions {
namespace {

void please_wait(const click& on) {
    switch_to(on.ui, &o_panel_request::show_please_wait);
}

std::optional<name_fault> fault_of(const std::string& name, const profile& accounts) {
    // A name that `is_account_name` turns down is reported as reserved too, before the slots are
    // compared.
    if (!is_account_name(name) || name == "NULL") return name_fault::reserved;
    for (int slot = 1; slot <= slot_count; ++slot)
        if (name == accounts.account_list_get_name(slot)) return name_fault::on_this_device;
    return std::nullopt;
}

} // namespace

void choose_slot(const click& on) {
    const int slot = on.button.v_param;
    // The slot becomes current before its name is checked, so an unnamed one is current on the
    // create-or-login panel as well.
    on.ui.accounts.make_current(slot);
    if (!on.ui.accounts.slot_is_named(slot)) return switch_to(on.ui, &o_panel_account::show_create_or_login);
    on.ui.state.g_DB_operation = account_operation::none;
    switch_to(on.ui, &o_panel_account::show_account_actions);
}

void select_account(const click& on) {
    on.ui.accounts.account_data_load();
    on.ui.goto_menu();
    if (!on.ui.account().registered()) on.online.client.check_connection();
}

void delete_account(const click& on) {
    on.ui.accounts.delete_current_account();
    on.ui.scene.find<o_manager_menu>()->forget_account();
    switch_to(on.ui, &o_panel_account::show_account_list);
}

void begin_account_operation(const click& on) {
    // `v_param` must hold the number of an `account_operation` on the buttons that lead here.
    on.ui.state.g_DB_operation = static_cast<account_operation>(on.button.v_param);
    open_name_entry(on);
}

void cancel_account_operation(const click& on) {
    on.ui.state.g_DB_operation = account_operation::none;
    // Outside the menu room, the way back from a cancelled operation is the game results, not the
    // account list.
    if (on.ui.in_room(room::room_menu))
        switch_to(on.ui, &o_panel_account::show_account_list);
    else
        switch_to(on.ui, &o_panel_others::show_game_results, screen_centre);
}

void open_name_entry(const click& on) {
    switch_to(on.ui, &o_panel_account::show_name_entry, on.online.client.v_user_NAME);
}

void validate_name(const click& on) {
    const std::string name = on.ui.scene.find<obj_keyboard>()->v_string();
    // The decoded length counts characters, not bytes: a lone É takes two bytes in UTF-8 but
    // counts as one.
    if (decode_utf8(name).size() < name_rule.v_min_length) return on.ui.sounds.launch_sound(sound_id::refusal);
    if (const auto fault = fault_of(name, on.ui.accounts))
        return switch_to(on.ui, &o_panel_request::show_name_rejected, *fault);

    // Stored after the checks, so a rejected name leaves the previous one for `open_name_entry` to
    // show.
    on.online.client.v_user_NAME = name;
    if (on.ui.state.g_DB_operation == account_operation::create)
        on.online.client.check_name();
    else
        on.online.client.login_user();
    please_wait(on);
}

void register_name(const click& on) {
    on.online.client.post_new_user();
    please_wait(on);
}

void use_name(const click& on) {
    on.online.client.login_user();
    please_wait(on);
}

void retry_request(const click& on) {
    on.online.client.retry();
    please_wait(on);
}

void post_for_ranking(const click& on) {
    if (on.ui.account().registered())
        on.online.client.post_score();
    else
        on.online.client.check_connection(); // It leads through the registration to the post.
    please_wait(on);
}

} // namespace briskamot::actions

/*
 * Sends requests to the score server and turns each reply into the next request or a dialog. A
 * connection check on an unregistered account leads to a name check, a free name to a new user,
 * and a registration or log-in during a game to posting the score. Replies are polled each step
 * and count only if their id is that of the pending request. The watchdog armed by send handles a
 * request that got no usable answer. The steps share v_user_NAME and v_request_type, which outlive
 * the pending request.
 */
#include "online/request_manager.h"

#include "online/ranking_panel.h"
#include "online/request_panel.h"
#include "online/social_manager.h"

namespace briskamot {
namespace {

// At the 30 frames to a second that the social manager counts with, this is 3.5 seconds.
constexpr int patience_frames = 105;

} // namespace

o_manager_request::o_manager_request(ui_context& context, o_manager_facebook* social)
    : instance{context.scene, {}, 0, lifetime::program}, ui{context}, social_{social} {}

void o_manager_request::send(request_type type, const std::string& body) {
    auto* game = scene().find<o_manager_game>();
    // Assigning over an earlier request abandons it: its reply will carry another id and will only
    // be traced. The slot, name and game are noted so that still_wanted can later tell whether the
    // player has moved on.
    pending_ = {.id = ui.platform.http.post(ui.config.g_url + std::string{path_of(type)}, headers_of(type), body),
                .slot = ui.accounts.account_list_get_current_id(),
                .slot_name = ui.accounts.account_list_get_current_name(),
                .from_menu = game == nullptr,
                .game = game ? handle{*game} : handle<o_manager_game>{}};
    v_request_type = type;
    watchdog_.arm(patience_frames);
}

// Needs a pending request. Both slot and name must match, because a slot can come to hold another
// name. A request sent with no game in the scene is wanted only in the menu room, any other only
// while its own game still exists.
bool o_manager_request::still_wanted() const {
    const bool same_account = pending_->slot == ui.accounts.account_list_get_current_id() &&
                              pending_->slot_name == ui.accounts.account_list_get_current_name();
    return same_account && (pending_->from_menu ? ui.in_room(room::room_menu) : pending_->game.get() != nullptr);
}

bool o_manager_request::name_in_play() const {
    return under_way() || dynamic_cast<o_panel_request*>(ui.dialogs.top());
}

void o_manager_request::post_score() {
    const account_data& account = ui.account();
    const auto* game = scene().find<o_manager_game>();
    if (!account.registered() || under_way() || !game || game->phase() != game_phase::finished) return;
    v_user_NAME = account.name();
    send(request_type::post_score,
         score_object({account.DB_id(), v_user_NAME, account.modes().get_mode_id(), game->state().level,
                       game->state().v_score, code_text(account.language_current())}));
}

// At most one branch runs, since each call sends the same type again and leaves v_request_type as
// it was. Before the first request, or after a connection check or a score, nothing is sent.
void o_manager_request::retry() {
    if (v_request_type == request_type::check_name) check_name();
    if (v_request_type == request_type::login) login_user();
    if (v_request_type == request_type::post_user) post_new_user();
}

void o_manager_request::step() {
    for (const http_reply& event : ui.platform.http.poll()) receive_http_reply(event);
}

void o_manager_request::receive_http_reply(const http_reply& event) {
    if (!pending_ || event.id != pending_->id) return trace(event, nullptr);
    const server_reply reply = read_reply(event.body);
    trace(event, &reply);

    // Whatever is wrong with a reply, only the watchdog fails its request.
    if (reply.error || event.status != 0) return;
    // A reply that comes too late is dropped before any dialog is closed, so it does not disturb
    // what the player is doing now.
    if (!still_wanted()) return pending_.reset();
    ui.dialogs.close_all();
    if (!answers_request(reply)) return;
    // This must come before handle_reply, which may send a follow-up request that a later reset
    // would wipe out. post_score would also refuse to run while this request still counted as
    // under way.
    pending_.reset();
    handle_reply(reply);
}

void o_manager_request::trace(const http_reply& event, const server_reply* reply) {
    std::vector<ini_entry> entries{{"RESULT", "request", std::string{v_request_type ? name_of(*v_request_type) : ""}},
                                   {"RESULT", "id", std::to_string(event.id)},
                                   {"RESULT", "status", std::to_string(event.status)},
                                   {"RESULT", "string", event.body}};
    if (reply) entries.push_back({"RESULT", "error", reply->error.value_or("No Error")});
    ui.files.write_ini("httpResultData.ini", entries);
}

// A userId of 0 passes, as the test is whether there is one at all; handle_reply then takes it as
// no such user. A name check passes with any body, and one that does not say the name is free
// counts as taken.
bool o_manager_request::answers_request(const server_reply& reply) const {
    if (v_request_type == request_type::post_score) return reply.entries.has_value();
    const bool about_a_user = v_request_type == request_type::login || v_request_type == request_type::post_user;
    return !about_a_user || reply.userId;
}

void o_manager_request::handle_reply(const server_reply& reply) {
    // The optionals read below hold values: send has set the type, and answers_request has checked
    // the user id or the entries.
    switch (*v_request_type) {
    case request_type::check_connection: return handle_connection_reply();
    case request_type::check_name: return handle_name_reply(reply.name_is_free);
    case request_type::login: return handle_login_reply(reply);
    case request_type::post_user: return reply.userId == 0 ? go_offline() : go_online(*reply.userId);
    case request_type::post_score: return open_ranking_panel(*reply.entries);
    }
}

void o_manager_request::handle_connection_reply() {
    if (ui.account().registered()) return;
    v_user_NAME = ui.account().name();
    if (!is_account_name(v_user_NAME)) return;
    show(ui, &o_panel_request::show_please_wait);
    check_name();
}

void o_manager_request::handle_name_reply(bool name_is_free) {
    if (!name_is_free) return show(ui, &o_panel_request::show_name_in_use);
    show(ui, &o_panel_request::show_please_wait);
    post_new_user();
}

void o_manager_request::handle_login_reply(const server_reply& reply) {
    if (reply.userId == 0) return show(ui, &o_panel_request::show_name_unknown);
    // The server's form of the name, if it gives one, replaces what was typed before go_online
    // stores it.
    v_user_NAME = reply.userName.value_or(v_user_NAME);
    go_online(*reply.userId);
}

void o_manager_request::open_ranking_panel(const ranking& entries) {
    for (const ranking_row& row : entries.rows)
        if (row.is_new && social_) social_->remember(row);
    // show_ranking reads the first row unconditionally, so usable entries must not be empty.
    if (entries.usable)
        show(ui, &o_panel_ranking::show_ranking, entries.rows);
    else
        show(ui, &o_panel_request::show_server_error, server_error::end_of_game);
}

void o_manager_request::go_online(std::int64_t server_id) {
    // The id has to be stored first, because post_score gives up on an account that is not
    // registered.
    ui.accounts.createNewUser(ui.accounts.account_list_get_current_id(), v_user_NAME, server_id);
    if (ui.in_room(room::room_menu)) return scene().go_to(room::room_menu);
    show(ui, &o_panel_request::show_please_wait);
    post_score();
}

void o_manager_request::go_offline() {
    ui.accounts.createNewUser(ui.accounts.account_list_get_current_id(), v_user_NAME, 0);
    switch_to(ui, &o_panel_request::show_offline);
}

void o_manager_request::request_watchdog() {
    // Asked before the reset, since under_way is false once nothing is pending. A request that was
    // answered or is no longer wanted therefore ends here without a dialog.
    const bool wanted = under_way();
    pending_.reset();
    if (!wanted) return;

    const auto fail = [&](server_error variant) { switch_to(ui, &o_panel_request::show_server_error, variant); };
    switch (*v_request_type) {
    case request_type::check_name:
        return ui.state.g_DB_operation == account_operation::create ? go_offline() : fail(server_error::name_check);
    case request_type::post_user: ui.state.g_DB_operation = account_operation::none; return go_offline();
    case request_type::login: return go_offline();
    // A failed connection check in the menu passes silently; in the game room it gets the same
    // dialog as a failed score.
    case request_type::check_connection:
    case request_type::post_score:
        if (ui.in_room(room::room_game)) fail(server_error::end_of_game);
    }
}

} // namespace briskamot

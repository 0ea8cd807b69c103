// What the dialog buttons do. Most begin by closing their own dialog, and run on all the same.
#pragma once

#include "online/online_services.h"
#include "ui/panel.h"

namespace briskamot::actions {

struct click {
    ui_context& ui;
    online_services& online;
    o_but_panel& button;
};

// Options, help and the flow of a game: game_actions.cpp.
void go_back(const click& on);
void enter_menu(const click& on);
void main_menu(const click& on);
void leave(const click& on);
void change_language(const click& on);
void switch_tutorial(const click& on);
void next_tutorial_step(const click& on);
void open_help_topic(const click& on);
void back_to_help(const click& on);
void choose_player_count(const click& on);
void begin_multiplayer(const click& on);
void begin_turn(const click& on);
void play(const click& on);
void restart(const click& on);
void next_level(const click& on);
void resume_game(const click& on);
void decline_resume(const click& on);
void social_log_in(const click& on);
void social_later(const click& on);
void social_post(const click& on);

// Accounts and the score server: account_actions.cpp.
void choose_slot(const click& on);
void select_account(const click& on);
void delete_account(const click& on);
void begin_account_operation(const click& on);
void cancel_account_operation(const click& on);
void open_name_entry(const click& on);
void validate_name(const click& on);
void register_name(const click& on);
void use_name(const click& on);
void retry_request(const click& on);
void post_for_ranking(const click& on);

} // namespace briskamot::actions

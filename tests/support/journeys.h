// The roads that the tests of the accounts and of the score server's client keep taking, and servers to meet on them.
#pragma once

#include "support/player.h"

namespace briskamot {

using text_list = std::vector<std::string>;

server_script always(std::string body, int delay = 2);

/// The real server, on which these names are registered, with ids from 1.
server_script server_knowing(const text_list& names);

/// The `special` path has a script of its own.
server_script except_for(std::string special, server_script script, server_script otherwise = real_server());

/// A score post's reply: P1 with 990 points, P2 with 980, and so on.
std::string ranking_reply(int rows, int new_rank);

/// Ana in slot 1, who is current, and Bob in slot 2.
device shared_device();

/// Ana has never been registered, and has something to lose: progress, a record, a mode and a tutorial step.
device played_offline();

/// The texts of the dialog in front, its title first and its buttons last. Nothing if none is open.
text_list dialog_texts(const player& someone);

/// The same, once its buttons have popped in and show their labels.
text_list read_dialog(player& someone);

/// Waits for a dialog with this title, and reads it.
text_list await_dialog(player& someone, const std::string& title);

/// From the splash or the main menu to the name entry of the last empty slot. `operation` is Create or Log in.
void open_name_entry(player& someone, ui_text operation);

/// In place of whatever the name entry offers.
void validate_name(player& someone, const std::string& name);

/// From the splash or the main menu to the slot's choice between Select and Delete.
void choose_account(player& someone, const std::string& name);

/// Restarts the program into a saved game of slot 1 that has one shot left.
void resume_before_last_shot(player& someone, int level, int score);

/// The same, then plays that shot for no points and waits for the results.
void finish_game(player& someone, int level, int score);

/// The paths of the requests so far.
text_list paths_asked(const player& someone);

/// A protected file that passes its check, whatever stands in the place of its map.
std::string with_correct_sum(std::string_view map);

} // namespace briskamot

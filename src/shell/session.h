// What the rooms and dialogs tell each other while the program runs. None of it is stored.
#pragma once

namespace briskamot {

enum class menu_screen { main = 0, levels = 1 };

/// What the name entry leads to.
enum class account_operation { none = 0, create = 1, log_in = 2 };

struct session {
    account_operation g_DB_operation = account_operation::none;
    menu_screen g_menu = menu_screen::main;
    int g_multiplayer = 0; ///< 0 alone, or 2 to 4 players.
    int g_level = 0;
    bool g_loading = false; ///< The next game room resumes the saved game.
    bool g_playable = true;
    bool g_paused = true;
    bool g_end_by_time = false;

    /// Play stands until something resumes it.
    void stop_play() {
        g_playable = false;
        g_paused = true;
    }
};

} // namespace briskamot

// What a game asks of the floors above it: dialogs, and a place for the achievements that it earns.
#pragma once

#include "board/rules/achievement_type.h"
#include "shell/account_data.h"

namespace briskamot {

class game_dialogs {
public:
    virtual ~game_dialogs() = default;

    virtual void show_help_index() = 0;
    virtual void show_options() = 0;
    virtual void show_tutorial_step(tutorial_step step) = 0;

    // The dialogs of the game's own flow.
    virtual void show_pause() = 0;
    virtual void announce_next_player() = 0;
    virtual void show_multiplayer_winner() = 0;
    virtual void show_game_results() = 0;
    virtual void close_flow_dialogs() = 0;
};

class achievement_listener {
public:
    virtual ~achievement_listener() = default;

    /// Told each time that the condition is met, whether or not the achievement was earned before.
    virtual void unlock_achievement(achievement_type type) = 0;
};

} // namespace briskamot

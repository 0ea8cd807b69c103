// The arithmetic of the game clock, its warnings and its text. When it runs is for the controller to say.
#pragma once

#include "lang/ui_text.h"
#include "shell/game_modes.h"

#include <optional>
#include <string>

namespace briskamot {

inline constexpr int clock_second = 30; ///< In frames.
inline constexpr int clock_minute = 60 * clock_second;

enum class clock_kind {
    elapsed,    ///< One player without the time limit: it counts up for ever.
    time_limit, ///< One player with it: it counts down to the end of the game.
    turn,       ///< Several players: it counts one minute down for each turn.
};

/// `multiplayer` is 0 for one player, else the number of players.
clock_kind clock_kind_of(const game_modes& modes, int multiplayer);

struct clock_time {
    int v_chrono_minute = 0; ///< Minutes elapsed; with the time limit, full minutes left after this one.
    int v_chrono_frame = 0;  ///< Frames elapsed in this minute or turn.

    /// The frames at which the account's copy of the clock is written.
    bool on_whole_second() const { return v_chrono_frame != 0 && v_chrono_frame % clock_second == 0; }

    bool operator==(const clock_time&) const = default;
};

clock_time starting_time(clock_kind kind);

/// Anything but `none` is the end of a minute.
enum class clock_event { none, next_minute, turn_over, time_up };

struct clock_tick {
    clock_event event = clock_event::none;
    std::optional<ui_text> warning; ///< To be shown in a pop-up.
};

/// Lets one frame of running play pass. The frame count starts again with each minute, unless the time is up.
clock_tick advance_clock(clock_time& time, clock_kind kind);

/// "0:07" for elapsed time, "14:60" to "0:00" with the time limit, "60" to "00" for a turn.
std::string clock_text(clock_time time, clock_kind kind);

} // namespace briskamot

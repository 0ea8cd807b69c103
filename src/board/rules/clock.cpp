/*
 * Advances a clock by one frame a call and tells the caller what that frame brought: a warning, a
 * new minute, the end of a turn or the end of the time. The kind, chosen by clock_kind_of, decides
 * whether minutes rise, fall or stay, and the same kind must go to every function that handles
 * that clock.
 */
#include "board/rules/clock.h"

#include "shell/configuration.h"

#include <fmt/format.h>

namespace briskamot {
namespace {

// Frames are matched exactly, which works because advance_clock adds one at a time.
std::optional<ui_text> last_seconds_warning(int frame) {
    switch (frame) {
    case 870: return ui_text::thirty_seconds_left;
    case 1470: return ui_text::ten_seconds_left;
    case 1620: return ui_text::five_seconds_left;
    case 1650: return ui_text::four_seconds_left;
    case 1680: return ui_text::three_seconds_left;
    case 1710: return ui_text::two_seconds_left;
    case 1740: return ui_text::one_second_left;
    default: return std::nullopt;
    }
}

std::optional<ui_text> last_minutes_warning(int minute) {
    // The minute is the number of whole minutes after the one just begun, so 4 means that five are
    // left.
    switch (minute) {
    case 4: return ui_text::five_minutes_left;
    case 0: return ui_text::one_minute_left;
    default: return std::nullopt;
    }
}

bool in_last_minute(clock_time time, clock_kind kind) {
    return kind == clock_kind::turn || (kind == clock_kind::time_limit && time.v_chrono_minute == 0);
}

clock_tick end_minute(clock_time& time, clock_kind kind) {
    if (kind == clock_kind::time_limit && time.v_chrono_minute == 0) {
        // The frame stays at the full minute, so the text shows no seconds left and another
        // advance reports time_up again.
        time.v_chrono_frame = clock_minute;
        return {clock_event::time_up};
    }
    time.v_chrono_frame = 0;
    if (kind == clock_kind::turn) return {clock_event::turn_over};
    // The minute falls before the lookup, so the warning fits the minute that begins.
    if (kind == clock_kind::time_limit) return {clock_event::next_minute, last_minutes_warning(--time.v_chrono_minute)};
    ++time.v_chrono_minute;
    return {clock_event::next_minute};
}

} // namespace

clock_kind clock_kind_of(const game_modes& modes, int multiplayer) {
    // Several players take turns by the clock even if the mode is time-based.
    if (multiplayer != 0) return clock_kind::turn;
    return modes.mod_timebased ? clock_kind::time_limit : clock_kind::elapsed;
}

clock_time starting_time(clock_kind kind) {
    return {.v_chrono_minute = kind == clock_kind::time_limit ? configuration::g_chrono_max : 0};
}

clock_tick advance_clock(clock_time& time, clock_kind kind) {
    if (++time.v_chrono_frame >= clock_minute) return end_minute(time, kind);
    if (in_last_minute(time, kind)) return {.warning = last_seconds_warning(time.v_chrono_frame)};
    return {};
}

std::string clock_text(clock_time time, clock_kind kind) {
    // Elapsed time counts up; the other kinds show what remains of the minute, with part seconds
    // dropped.
    const int frames = kind == clock_kind::elapsed ? time.v_chrono_frame : clock_minute - time.v_chrono_frame;
    const auto seconds = fmt::format("{:02}", frames / clock_second);
    return kind == clock_kind::turn ? seconds : fmt::format("{}:{}", time.v_chrono_minute, seconds);
}

} // namespace briskamot

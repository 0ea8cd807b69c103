// The constants of the game.
#pragma once

#include <string_view>

namespace briskamot::configuration {

inline constexpr std::string_view g_titre = "BRISKAMOT";
inline constexpr std::string_view g_version = "1.1.92";

inline constexpr int level_count = 10;
inline constexpr int most_players = 4;

inline constexpr int g_bonus_combo = 5; ///< For each word of a shot beyond the first.
inline constexpr int g_bonus_5letterword = 15;
inline constexpr int g_bonus_6letterword = 30;
inline constexpr int g_score_multi = 500; ///< Reaching it makes the round of a multiplayer game the last one.
inline constexpr int g_shots_max = 50;
inline constexpr int g_chrono_max = 14; ///< The clock counts down from this minute to the end of minute 0.

/// The centre of the board's top-left cell.
inline constexpr int g_letter_position_x = 672;
inline constexpr int g_letter_position_y = 192;

/// Saturations and brightness of the letter tiles, from 0 to 255.
inline constexpr int g_colour_sat_default = 80;
inline constexpr int g_colour_sat_possibility = 140;
inline constexpr int g_colour_sat_selected = 200;
inline constexpr int g_colour_val_default = 200;

} // namespace briskamot::configuration

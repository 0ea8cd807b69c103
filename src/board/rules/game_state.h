// A game in progress as one value, all of which is saved, and the rules that count its shots and pass its turns.
//
// The controller owns one `game_state` and plays the rules out on it, each at its own frame:
//
//   level start    `new_game` or `read_pending_game`, then `dealer::fill_board`
//   letter held    `std::swap` of two cells of `board`, `search_words`, `score_shot`
//   release        `count_shot`
//   resolution     `destroy_found_letters`, `add_shot_points`, `fall_row` row by row, `dealer::fill_board`,
//                  `pending_game_text`
//   running play   `advance_clock`
//   end of a turn  `is_last_turn` and `rank_players`, or else `pass_turn` or `time_out_turn`
//   end of a game  `is_out_of_shots` or `clock_event::time_up`, then `judge_level`
#pragma once

#include "board/rules/clock.h"
#include "board/rules/grid.h"
#include "shell/configuration.h"
#include "shell/game_modes.h"

#include <array>
#include <optional>
#include <vector>

namespace briskamot {

inline constexpr int v_player_first = 1;

struct game_state {
    int level = 1;
    int multiplayer = 0; ///< 0 for one player, else 2 to 4.
    int v_player_current = v_player_first;
    int v_shots_current = 0; ///< With several players it counts the rounds begun.
    clock_time clock;
    int v_nb_letter = 0;                                           ///< The cursor in the deal sequence.
    int v_score = 0;                                               ///< Of a one-player game.
    std::array<int, configuration::most_players> v_player_score{}; ///< Player 1 first.
    bool v_bonus_randomize = true;                                 ///< A bonus is true until it is used.
    bool v_bonus_noblack = true;
    bool v_bonus_undo = true;
    board_grid board;

    bool is_multiplayer() const { return multiplayer != 0; }

    bool operator==(const game_state&) const = default;
};

/// The level's black boxes are laid, and no letter is dealt yet.
game_state new_game(int level, int multiplayer, const game_modes& modes);

/// Counts a played shot, and returns the warning to show when few are left.
std::optional<ui_text> count_shot(game_state& game, const game_modes& modes);

/// Never with several players, or without the shot limit.
bool is_out_of_shots(const game_state& game, const game_modes& modes);

/// To the single player, or to the player whose turn it is.
void add_shot_points(game_state& game, int points);

/// Whether a player has reached the score that makes this round the last.
bool v_multi_end(const game_state& game);

/// Whether the multiplayer game ends with the current turn. Asked before the turn is passed.
bool is_last_turn(const game_state& game);

/// To the next player, with a fresh minute.
void pass_turn(game_state& game);

/// Passes a turn whose minute has run out, which counts a round when the first player is next.
void time_out_turn(game_state& game);

struct ranked_player {
    int player = 0;
    int score = 0;

    bool operator==(const ranked_player&) const = default;
};

/// The winner first; equal scores stay in play order.
std::vector<ranked_player> rank_players(const game_state& game);

} // namespace briskamot

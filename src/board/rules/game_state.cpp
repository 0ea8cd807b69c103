/*
 * Starts a game and keeps its shot count, scores and turn order, all in the `game_state` that is
 * passed in. The shot limit holds for one player alone; with several, the game ends by score, and
 * only after the last player of a round. Points must be added and the end tested before the turn
 * is passed, because `pass_turn` changes the player that `add_shot_points` and `is_last_turn` go
 * by.
 */
#include "board/rules/game_state.h"

#include "board/rules/layouts.h"

#include <algorithm>
#include <functional>

namespace briskamot {
namespace {

/// A board learnt by heart in one mode is of no use in another.
int sequence_start(const game_modes& modes) {
    // Expert play with the time limit starts at 10 + 5 = 15, beginner play without it at 0.
    return (modes.mod_beginner ? 0 : 10) + (modes.mod_timebased ? 5 : 0);
}

bool has_shot_limit(const game_state& game, const game_modes& modes) {
    return modes.mod_turnbased && !game.is_multiplayer();
}

std::optional<ui_text> last_shots_warning(int shots_left) {
    // Matches exact numbers, so a warning comes with one shot and is not repeated by those that
    // follow.
    switch (shots_left) {
    case 10: return ui_text::ten_shots_left;
    case 5: return ui_text::five_shots_left;
    case 1: return ui_text::last_shot;
    default: return std::nullopt;
    }
}

} // namespace

game_state new_game(int level, int multiplayer, const game_modes& modes) {
    return {.level = level,
            .multiplayer = multiplayer,
            .clock = starting_time(clock_kind_of(modes, multiplayer)),
            .v_nb_letter = sequence_start(modes),
            .board = lay_level_blocks(level)};
}

std::optional<ui_text> count_shot(game_state& game, const game_modes& modes) {
    // A one-player game stays at player 1, so each shot counts; with several players, only the
    // first player's shot does.
    if (game.v_player_current == v_player_first) ++game.v_shots_current;
    if (!has_shot_limit(game, modes)) return std::nullopt;
    return last_shots_warning(configuration::g_shots_max - game.v_shots_current);
}

bool is_out_of_shots(const game_state& game, const game_modes& modes) {
    return has_shot_limit(game, modes) && game.v_shots_current >= configuration::g_shots_max;
}

void add_shot_points(game_state& game, int points) {
    int& score = game.is_multiplayer() ? game.v_player_score.at(game.v_player_current - 1) : game.v_score;
    score += points;
}

bool v_multi_end(const game_state& game) {
    // The test for several players must come first: the ranking of a one-player game is empty and
    // has no front.
    return game.is_multiplayer() && rank_players(game).front().score >= configuration::g_score_multi;
}

bool is_last_turn(const game_state& game) {
    return game.v_player_current == game.multiplayer && v_multi_end(game);
}

void pass_turn(game_state& game) {
    // With three players, 3 becomes 4, which is too high and goes back to 1.
    if (++game.v_player_current > game.multiplayer) game.v_player_current = v_player_first;
    game.clock.v_chrono_frame = 0;
}

void time_out_turn(game_state& game) {
    pass_turn(game);
    if (game.v_player_current == v_player_first) ++game.v_shots_current;
}

std::vector<ranked_player> rank_players(const game_state& game) {
    std::vector<ranked_player> ranking;
    for (int player = 1; player <= game.multiplayer; ++player)
        ranking.push_back({player, game.v_player_score.at(player - 1)});
    // Scores of 30, 50 and 50 rank the players 2, 3, 1.
    std::ranges::stable_sort(ranking, std::greater{}, &ranked_player::score);
    return ranking;
}

} // namespace briskamot

/*
 * Judges a finished one-player game against its level's target, working on a copy of the player's
 * progress that the result hands back. A win of the last level and a win of an earlier one take
 * separate paths: the first settles the ending and the language it is credited to, the second may
 * unlock a level. Achievements pile up in the order of these calls, so moving a call changes the
 * order in which they are reported.
 */
#include "board/rules/level_result.h"

namespace briskamot {
namespace {

constexpr int big_score = 1000;
constexpr int big_big_score = 1250;

endgame_state endgame_of(bool beginner, bool first_language) {
    if (first_language) return beginner ? endgame_state::beginner : endgame_state::expert;
    return beginner ? endgame_state::beginner_in_other_language : endgame_state::expert_in_other_language;
}

void add_mode_achievements(std::vector<achievement_type>& earned, const game_modes& modes) {
    constexpr game_modes hardest{
        .mod_turnbased = true, .mod_timebased = true, .mod_beginner = false, .mod_random = true};
    if (modes.mod_turnbased) earned.push_back(achievement_type::boxer);
    if (modes.mod_timebased) earned.push_back(achievement_type::fast);
    if (!modes.mod_beginner) earned.push_back(achievement_type::pro);
    if (modes.mod_random) earned.push_back(achievement_type::gambler);
    // Equality with all four settings means that this one comes on top of the four above.
    if (modes == hardest) earned.push_back(achievement_type::master);
}

void add_score_achievements(std::vector<achievement_type>& earned, int score) {
    if (score >= big_score) earned.push_back(achievement_type::big_score);
    if (score >= big_big_score) earned.push_back(achievement_type::big_big_score);
}

void win_last_level(level_result& result, const ended_game& game) {
    auto& first_language = result.progress.language_firstfinished;
    // Set before the comparison below, so an account's first win counts as one in its first
    // language.
    if (!first_language) first_language = game.language;
    result.v_endgame_state = endgame_of(game.modes.mod_beginner, first_language == game.language);
    if (result.v_endgame_state == endgame_state::expert_in_other_language)
        result.achievements.push_back(achievement_type::linguist);
    add_mode_achievements(result.achievements, game.modes);
}

void win_earlier_level(level_result& result, const ended_game& game) {
    // Winning an older level again leaves the progress alone.
    result.v_new_level = game.level == game.progress.g_progress_level && game.modes.limited();
    if (!result.v_new_level) return;
    if (++result.progress.g_progress_level == 2) result.achievements.push_back(achievement_type::level_2);
}

} // namespace

level_result judge_level(const ended_game& game) {
    const bool last_level = game.level == configuration::level_count;
    level_result result{.v_level_succeed = game.score >= v_score_min(game.level), .progress = game.progress};
    if (result.v_level_succeed && last_level) win_last_level(result, game);
    if (result.v_level_succeed && !last_level) win_earlier_level(result, game);
    // Read after a win has moved the progress: winning level 3 at progress 3 raises it to 4, and 3
    // < 4 offers the next level. A level already passed offers it even after a loss.
    result.v_create_but_next = !last_level && game.level < result.progress.g_progress_level;
    // These do not ask for a win, and 1250 points earn both.
    if (game.modes.limited()) add_score_achievements(result.achievements, game.score);
    return result;
}

bool personal_best::raise_to(int points) {
    if (points <= value) return false;
    // Adds up over the game: from a record of 40, 50 and then 65 points leave a delta of 10 + 15 =
    // 25.
    delta += points - value;
    value = points;
    return true;
}

} // namespace briskamot

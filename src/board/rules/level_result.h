// How a one-player game ends: the level's target, what a win unlocks and earns, and the player's records.
#pragma once

#include "board/rules/achievement_type.h"
#include "lang/language_code.h"
#include "shell/configuration.h"
#include "shell/game_modes.h"

#include <optional>
#include <vector>

namespace briskamot {

/// The score that wins the level.
constexpr int v_score_min(int level) {
    return 700 - (configuration::level_count - level) * 25;
}

/// How the last level was won. The first language is the one in which the account first won it.
enum class endgame_state {
    none = 0,
    beginner = 1,
    expert = 2,
    beginner_in_other_language = 3,
    expert_in_other_language = 4,
};

/// The part of an account that a win moves on.
struct level_progress {
    int g_progress_level = 1; ///< The newest unlocked level of this language and these modes.
    std::optional<language_code> language_firstfinished;

    bool operator==(const level_progress&) const = default;
};

struct ended_game {
    int level = 1;
    int score = 0;
    game_modes modes;
    language_code language = language_code::en;
    level_progress progress;
};

struct level_result {
    bool v_level_succeed = false; ///< It adds one to the account's games won.
    endgame_state v_endgame_state = endgame_state::none;
    bool v_new_level = false;                   ///< This game unlocked the next level.
    bool v_create_but_next = false;             ///< The next level is on offer.
    level_progress progress;                    ///< To be stored in the account where it has changed.
    std::vector<achievement_type> achievements; ///< In the order in which to report them.
};

level_result judge_level(const ended_game& game);

/// The account's best score or best shot of a level, and how much this game has raised it.
struct personal_best {
    int value = 0;
    int delta = 0;

    /// Whether `points` beat the record, which is then to be stored. Matching it is not enough.
    bool raise_to(int points);
};

} // namespace briskamot

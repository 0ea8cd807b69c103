// What a shot is worth: its points and bonuses, its comment, and the achievements that it earns.
#pragma once

#include "board/rules/achievement_type.h"
#include "board/rules/word_search.h"
#include "shell/configuration.h"

#include <string>
#include <vector>

namespace briskamot {

/// The default is the score of a shot without words.
struct shot_score {
    int v_score_temp = 0; ///< The points of the shot, bonuses included.
    int v_combo = -1;     ///< The words beyond the first.
    int v_5letterword = 0;
    int v_6letterword = 0;

    int combo_bonus() const { return v_combo > 0 ? v_combo * configuration::g_bonus_combo : 0; }
    int five_letter_bonus() const { return v_5letterword * configuration::g_bonus_5letterword; }
    int six_letter_bonus() const { return v_6letterword * configuration::g_bonus_6letterword; }

    bool operator==(const shot_score&) const = default;
};

/// Words made of black letters alone can score nothing; their letters are destroyed all the same.
shot_score score_shot(const shot_result_table& words);

/// Each is numbered by the fewest points that earn it.
enum class shot_grade { not_bad = 0, good = 15, awesome = 25, huge = 35, amazing = 45, briskamot = 55 };

shot_grade grade_shot(int points);

/// The text of the comment row.
std::string shot_comment(shot_grade grade, const language_tables& tables);

/// In the order in which to report them. Only a one-player game earns any.
std::vector<achievement_type> shot_achievements(const shot_score& shot);

} // namespace briskamot

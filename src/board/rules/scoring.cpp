/*
 * Adds up the words of one shot, then turns the total into a grade, and the grade into a comment.
 * Achievements go by the grade and by the counts of words kept in the score. The points of each
 * word must be filled in beforehand, as `search_words` does.
 */
#include "board/rules/scoring.h"

namespace briskamot {

shot_score score_shot(const shot_result_table& words) {
    shot_score shot;
    for (const found_word& word : words) {
        shot.v_score_temp += word.points;
        // The count starts at -1, so one word gives 0 and three words give 2.
        ++shot.v_combo;
        if (word.text.size() == 5) ++shot.v_5letterword;
        if (word.text.size() == 6) ++shot.v_6letterword;
    }
    // Added after the loop, because the bonuses need the final counts. Without words the combo is
    // still -1, which earns no bonus, and the total stays 0.
    shot.v_score_temp += shot.combo_bonus() + shot.five_letter_bonus() + shot.six_letter_bonus();
    return shot;
}

shot_grade grade_shot(int points) {
    using enum shot_grade;
    // Goes from the highest grade down and takes the first one reached: 40 points miss 45 and
    // become `huge` at 35.
    for (const shot_grade grade : {briskamot, amazing, huge, awesome, good})
        if (points >= static_cast<int>(grade)) return grade;
    return not_bad;
}

std::string shot_comment(shot_grade grade, const language_tables& tables) {
    switch (grade) {
    case shot_grade::not_bad: return tables.text(ui_text::not_bad);
    case shot_grade::good: return tables.text(ui_text::good);
    case shot_grade::awesome: return tables.text(ui_text::awesome);
    case shot_grade::huge: return tables.text(ui_text::huge);
    case shot_grade::amazing: return tables.text(ui_text::amazing);
    case shot_grade::briskamot: break;
    }
    return std::string{configuration::g_titre} + '!';
}

std::vector<achievement_type> shot_achievements(const shot_score& shot) {
    const shot_grade grade = grade_shot(shot.v_score_temp);
    std::vector<achievement_type> earned;
    // Lower grades and combos are earned along with the higher: 50 points bring `huge` and
    // `amazing`, and four words bring the first two combo achievements.
    if (grade >= shot_grade::huge) earned.push_back(achievement_type::huge);
    if (grade >= shot_grade::amazing) earned.push_back(achievement_type::amazing);
    if (grade >= shot_grade::briskamot) earned.push_back(achievement_type::briskamot);
    if (shot.v_combo >= 2) earned.push_back(achievement_type::combo_initiate);
    if (shot.v_combo >= 3) earned.push_back(achievement_type::combo_expert);
    if (shot.v_combo >= 4) earned.push_back(achievement_type::combo_master);
    if (shot.v_6letterword >= 1) earned.push_back(achievement_type::bim);
    // Needs a second word of any length beside the six-letter one.
    if (shot.v_6letterword >= 1 && shot.v_combo >= 1) earned.push_back(achievement_type::bim_bam_boom);
    return earned;
}

} // namespace briskamot

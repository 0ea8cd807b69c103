/*
 * Checks what a shot is worth, which comment and achievements it earns, and what the end of a
 * level unlocks. The functions are called directly on small values, without a board. A shot_score
 * holds the points, the number of words beyond the first, and the numbers of five-letter and
 * six-letter words; the comments and achievements are then derived from such figures.
 */
#include "board/rules/level_result.h"
#include "board/rules/scoring.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using enum achievement_type;
using achievements = std::vector<achievement_type>;

// The scoring looks at the length and the points, so the letters do not matter.
found_word word(std::size_t length, int points) {
    return {.text = std::string(length, 'A'), .points = points};
}

TEST(scoring, adds_the_bonuses_to_the_words) {
    // The second figure is the number of words less one, hence -1 for a shot that finds nothing.
    EXPECT_EQ(score_shot({}), (shot_score{0, -1, 0, 0}));
    EXPECT_EQ(score_shot({word(4, 0)}), (shot_score{0, 0, 0, 0}));
    EXPECT_EQ(score_shot({word(6, 12)}), (shot_score{42, 0, 0, 1}));
    // The words give 5 + 9 + 6 = 20, the two extra words 5 each and the five-letter word 15, which
    // makes 45.
    EXPECT_EQ(score_shot({word(3, 5), word(5, 9), word(4, 6)}), (shot_score{45, 2, 1, 0}));
    // The words give 2, three extra words 15, two five-letter words 30 and two six-letter words
    // 60, which makes 107.
    EXPECT_EQ(score_shot({word(5, 0), word(5, 0), word(6, 1), word(6, 1)}), (shot_score{107, 3, 2, 2}));
}

TEST(scoring, comments_by_the_points) {
    language_tables tables;
    // Each text is its own index, so the expected comment shows which entry was taken. The highest
    // grade has a fixed text and needs none.
    for (int index = 6; index <= 10; ++index) tables.g_list_loc[index] = std::to_string(index);
    // Each pair of neighbours stands on both sides of a limit: 15, 25, 35, 45 and 55 points.
    const std::pair<int, std::string> cases[] = {{14, "6"}, {15, "7"}, {24, "7"},  {25, "8"},  {34, "8"},
                                                 {35, "9"}, {44, "9"}, {45, "10"}, {54, "10"}, {55, "BRISKAMOT!"}};
    for (const auto& [points, comment] : cases) EXPECT_EQ(shot_comment(grade_shot(points), tables), comment) << points;
}

TEST(scoring, earns_achievements_in_order) {
    // Just below every limit: 34 points, one extra word and no six-letter word.
    EXPECT_EQ(shot_achievements({34, 1, 1, 0}), achievements{});
    EXPECT_EQ(shot_achievements({35, 0, 0, 1}), (achievements{huge, bim}));
    EXPECT_EQ(shot_achievements({45, 1, 0, 1}), (achievements{huge, amazing, bim, bim_bam_boom}));
    EXPECT_EQ(shot_achievements({20, 2, 0, 0}), achievements{combo_initiate});
    EXPECT_EQ(shot_achievements({30, 3, 0, 0}), (achievements{combo_initiate, combo_expert}));
    // The steps pile up: 55 points also earn what 35 and 45 do, and four extra words what two and
    // three do.
    EXPECT_EQ(shot_achievements({55, 4, 0, 0}),
              (achievements{huge, amazing, achievement_type::briskamot, combo_initiate, combo_expert, combo_master}));
}

TEST(level_result, unlocks_only_after_the_newest_level_in_a_limit_mode) {
    const struct {
        int level, score, progress;
        bool limited;
        bool won;
        int new_progress;
        bool next;
        achievements earned;
    } cases[] = {
        {1, 474, 1, true, false, 1, false, {}},         {1, 475, 1, true, true, 2, true, {level_2}},
        {1, 999, 2, true, true, 2, true, {}},           {3, 0, 5, true, false, 5, true, {}},
        {3, 1000, 5, true, true, 5, true, {big_score}}, {9, 1250, 9, true, true, 10, true, {big_score, big_big_score}},
        {9, 1250, 9, false, true, 9, false, {}},        {10, 699, 10, true, false, 10, false, {}},
    };
    for (const auto& [level, score, progress, limited, won, new_progress, next, earned] : cases) {
        SCOPED_TRACE(testing::Message{} << "level " << level << ", score " << score);
        const auto result = judge_level({level, score, {.mod_turnbased = limited}, language_code::fr, {progress}});
        EXPECT_EQ(result.v_level_succeed, won);
        EXPECT_EQ(result.progress, level_progress{new_progress});
        EXPECT_EQ(result.v_new_level, new_progress != progress);
        EXPECT_EQ(result.v_create_but_next, next);
        EXPECT_EQ(result.v_endgame_state, endgame_state::none);
        EXPECT_EQ(result.achievements, earned);
    }
}

TEST(level_result, crowns_the_last_level_by_modes_and_language) {
    using enum language_code;
    const struct {
        game_modes modes;
        std::optional<language_code> first_language;
        int state;
        achievements earned;
    } cases[] = {
        {{true, false, true, false}, std::nullopt, 1, {boxer}},
        {{false, true, false, false}, std::nullopt, 2, {fast, pro}},
        {{true, false, false, true}, fr, 2, {boxer, pro, gambler}},
        {{true, true, true, true}, en, 3, {boxer, fast, gambler}},
        {{true, true, false, true}, en, 4, {linguist, boxer, fast, pro, gambler, master}},
    };
    for (const auto& [modes, first_language, state, earned] : cases) {
        SCOPED_TRACE(modes.get_mode_id());
        const auto result = judge_level({10, 700, modes, fr, {10, first_language}});
        EXPECT_EQ(static_cast<int>(result.v_endgame_state), state);
        EXPECT_EQ(result.achievements, earned);
        // The language of the first victory is kept; only when there was none does the current one
        // take its place.
        EXPECT_EQ(result.progress, (level_progress{10, first_language.value_or(fr)}));
        EXPECT_FALSE(result.v_new_level || result.v_create_but_next);
    }
}

TEST(personal_best, sums_its_rises_and_ignores_a_tie) {
    personal_best best{.value = 10};
    EXPECT_TRUE(best.raise_to(30));
    EXPECT_TRUE(best.raise_to(40));
    EXPECT_FALSE(best.raise_to(40));
    EXPECT_EQ(best.value, 40);
    // The rises are 20 and 10. The tie adds nothing and does not reset the sum.
    EXPECT_EQ(best.delta, 30);
}

} // namespace
} // namespace briskamot

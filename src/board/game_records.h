// What a one-player game leaves behind: best scores and shots, level progress and achievements, each saved at once.
#pragma once

#include "board/game_outlets.h"
#include "board/rules/game_state.h"
#include "board/rules/level_result.h"
#include "board/rules/scoring.h"
#include "shell/game_shell.h"

namespace briskamot {

class game_records {
public:
    game_records(game_shell& shell, achievement_listener& achievements);

    /// `game` has the shot's points already.
    void record_shot(const game_state& game, const shot_score& shot);
    void record_end(const game_state& game);

    personal_best v_highscore;
    personal_best v_bestshot;
    level_result result; ///< Once the game has ended.

private:
    void keep_best(record_kind kind, int points);
    void keep_progress(const level_progress& before);
    void report(const std::vector<achievement_type>& earned);

    game_shell& shell_;
    achievement_listener& achievements_;
    int level_;
};

} // namespace briskamot

/*
 * Compares the points of a shot or of an ended game with the stored bests, writes those that have
 * risen, and passes the earned achievements to the listener. Shots go through record_shot during
 * play; record_end has the level judged and leaves the verdict in result, which keep_progress and
 * report then use. The level is taken at construction, so a later change of the shell's level does
 * not move the records.
 */
#include "board/game_records.h"

#include "shell/device_records.h"

namespace briskamot {

game_records::game_records(game_shell& shell, achievement_listener& achievements)
    : v_highscore{shell.account().best(record_kind::highscore, shell.state.g_level)},
      v_bestshot{shell.account().best(record_kind::bestshot, shell.state.g_level)},
      shell_{shell},
      achievements_{achievements},
      level_{shell.state.g_level} {}

void game_records::record_shot(const game_state& game, const shot_score& shot) {
    if (v_bestshot.raise_to(shot.v_score_temp)) keep_best(record_kind::bestshot, shot.v_score_temp);

    // A game without a limit never ends, so its score counts as it grows.
    if (!shell_.account().modes().limited()) keep_best(record_kind::highscore, game.v_score);
    report(shot_achievements(shot));
}

void game_records::record_end(const game_state& game) {
    account_data& account = shell_.account();
    // Taken before the level is judged, so that keep_progress can tell which of the two values
    // changed and write only that.
    const level_progress before{account.g_progress_level(), account.language_firstfinished()};
    result = judge_level({level_, game.v_score, account.modes(), shell_.language.language, before});
    if (result.v_level_succeed) account.count("nbFinishedGames", 1);
    keep_progress(before);
    report(result.achievements);
    if (v_highscore.raise_to(game.v_score)) keep_best(record_kind::highscore, game.v_score);
}

void game_records::keep_progress(const level_progress& before) {
    const auto& [level, first_language] = result.progress;
    if (level != before.g_progress_level) shell_.account().write_progress_level(level);
    if (first_language != before.language_firstfinished)
        shell_.account().account_data_write("language_firstfinished", std::string{code_text(first_language)});
}

// The account and the device hold separate bests, so each is compared by itself: with 120 in the
// account and 200 on the device, 150 points go to the account alone. Equal points write nothing.
void game_records::keep_best(record_kind kind, int points) {
    account_data& account = shell_.account();
    if (points > account.best(kind, level_)) account.write_best(kind, level_, points);
    if (points > get_device_best(shell_.files, kind, account, level_).value)
        set_device_best(shell_.files, kind, account, level_, points);
}

void game_records::report(const std::vector<achievement_type>& earned) {
    for (const achievement_type type : earned) achievements_.unlock_achievement(type);
}

} // namespace briskamot

// What the standing swap would make: its words and its score, shown by the report and by hints on the tiles.
#pragma once

#include "board/board_tiles.h"
#include "board/game_records.h"
#include "board/shot_report.h"

namespace briskamot {

class pending_shot {
public:
    pending_shot(ui_context& context, const game_state& game, board_tiles& tiles, const game_records& records);

    /// Once for each swap. A beginner sees the words at once; anyone else only that there are some.
    void search_words(cell held, cell target);

    /// The swap has been played: the hints go, and the report comes in if it has not yet.
    void reveal();
    void clear_shot_results();

    const shot_result_table& words() const { return v_result_array; }
    shot_score score() const { return score_shot(v_result_array); }

    shot_report report;

private:
    void highlight_found_letters();

    const language_tables& tables_;
    const game_state& game_;
    board_tiles& tiles_;
    const game_records& records_;
    bool beginner_;
    shot_result_table v_result_array;
    bool v_words_checked = false;
};

} // namespace briskamot

/*
 * Searches the board for the words of a swap, keeps them for words() and score(), and drives the
 * report and the tile hints from them. The order is search_words, then reveal if the swap is
 * played, and clear_shot_results before the next swap can be searched.
 */
#include "board/pending_shot.h"

#include <utility>

namespace briskamot {

pending_shot::pending_shot(ui_context& context, const game_state& game, board_tiles& tiles, const game_records& records)
    : report{context},
      tables_{context.language},
      game_{game},
      tiles_{tiles},
      records_{records},
      beginner_{context.account().modes().mod_beginner} {}

void pending_shot::search_words(cell held, cell target) {
    // The flag is set even if no word is found, so repeated calls do not search again.
    if (std::exchange(v_words_checked, true)) return;
    v_result_array = briskamot::search_words(game_.board, held, target, tables_);
    if (v_result_array.empty()) return;

    report.show_shot_report(v_result_array, score(), game_.is_multiplayer() ? 0 : records_.v_bestshot.value);
    if (!beginner_) return tiles_.letter_in(held)->show_letter_hint();
    report.start_report_slide();
    highlight_found_letters();
}

void pending_shot::highlight_found_letters() {
    for (const found_word& word : v_result_array)
        for (const cell at : word.cells()) tiles_.letter_in(at)->show_letter_hint();
}

void pending_shot::reveal() {
    // For a beginner the rows slid in during the search.
    if (!beginner_) report.start_report_slide();
    tiles_.tell_all(&o_item_letter::hide_letter_hint);
}

void pending_shot::clear_shot_results() {
    v_result_array.clear();
    v_words_checked = false;
    tiles_.tell_all(&o_item_letter::hide_letter_hint);
    report.remove_report_rows();
}

} // namespace briskamot

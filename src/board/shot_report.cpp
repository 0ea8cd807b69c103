/*
 * Builds the report from the top down, each row taking the place that `next_place` works out from
 * the number of rows already there. `show_shot_report` therefore expects an empty column, as
 * `remove_report_rows` leaves it, or its first word would start lower.
 */
#include "board/shot_report.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

constexpr row_style o_result_bonus{font::font_score_word, colour::cyan, 4, -80, 20};
constexpr row_style o_result_total{font::font_default, colour::yellow, 4, -80, 5};
constexpr row_style o_result_comment{font::font_counter, colour::green, -8, -20, 80};

} // namespace

void shot_report::show_shot_report(const shot_result_table& words, const shot_score& score, int best_shot) {
    // More words start the column higher: 3 words put the first at 392 - 72 = 320, the others at
    // 360 and 400, and the row after them at 440.
    v_words_y = 392 - 24 * static_cast<double>(words.size());
    for (const found_word& word : words) rows_.emplace_back(ui.scene.create<o_result_word>(ui, next_place(), word));

    add_bonus(ui_text::combo, fmt::format("{} {}", words.size(), ui.text(ui_text::words)), score.combo_bonus());
    add_bonus(ui_text::five_letter_words, std::to_string(score.v_5letterword), score.five_letter_bonus());
    add_bonus(ui_text::six_letter_words, std::to_string(score.v_6letterword), score.six_letter_bonus());

    std::string total = fmt::format("{} = {}", ui.text(ui_text::total), score.v_score_temp);
    if (best_shot > 0) total += fmt::format(" ({} = {})", ui.text(ui_text::best_shot), best_shot);
    add_row(o_result_total, total);
}

void shot_report::add_row(const row_style& style, std::string label, std::string points) {
    rows_.emplace_back(ui.scene.create<o_result>(ui, next_place(), style, std::move(label), std::move(points)));
}

void shot_report::add_bonus(ui_text name, const std::string& count, int points) {
    // A bonus of no points gets no row, and so leaves no gap.
    if (points > 0) add_row(o_result_bonus, ui.text(name) + " = " + count, fmt::format(" +{}!", points));
}

void shot_report::start_report_slide() {
    for (const auto& row : rows_) row->start_report_slide();
}

void shot_report::add_comment(const shot_score& score) {
    add_row(o_result_comment, shot_comment(grade_shot(score.v_score_temp), ui.language));
    rows_.back()->start_report_slide();
}

void shot_report::remove_report_rows() {
    for (const auto& row : rows_) row->destroy();
    // Without rows, `next_place` is back at `v_words_y`.
    rows_.clear();
}

} // namespace briskamot

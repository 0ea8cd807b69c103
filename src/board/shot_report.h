// The column of rows that tells what a shot makes: its words, its bonuses, its total and a comment.
#pragma once

#include "board/report_rows.h"
#include "board/rules/scoring.h"

namespace briskamot {

class shot_report {
public:
    explicit shot_report(ui_context& context) : ui{context} {}

    /// The rows wait off the screen until `start_report_slide`. A `best_shot` of 0 is not shown.
    void show_shot_report(const shot_result_table& words, const shot_score& score, int best_shot);
    void start_report_slide();

    /// This row slides in at once.
    void add_comment(const shot_score& score);
    void remove_report_rows();

    /// The y of the first free place.
    double next_place() const { return v_words_y + v_words_y_step * static_cast<double>(rows_.size()); }

private:
    static constexpr double v_words_y_step = 40;

    void add_row(const row_style& style, std::string label, std::string points = "");
    void add_bonus(ui_text name, const std::string& count, int points);

    ui_context& ui;
    std::vector<handle<o_result>> rows_;
    double v_words_y = 0;
};

} // namespace briskamot

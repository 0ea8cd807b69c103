// The rows of the shot report beside the board, and the warning that pops up when shots or time run short.
#pragma once

#include "board/rules/word_search.h"
#include "ui/button.h"

namespace briskamot {

/// Where the rows wait, off the screen.
inline constexpr double report_start_x = -800;

struct row_style {
    font face;
    rgb colour;
    double drop;    ///< Below its place in the column.
    double brake_x; ///< Where it begins to slow down.
    double rest_x;
};

/// A row is a button so that a release over it leaves the report standing. Only a word row is not locked.
class o_result : public o_but {
public:
    o_result(ui_context& context, double place_y, const row_style& style, std::string label, std::string points = "");

    void start_report_slide();

    void activate_button() override {}
    bool covers(point at) const override;

private:
    void draw(draw_list& list) const override;

    row_style style_;
    std::string v_text_2;
    double v_text_2_x;
    double width_;
};

class o_result_word : public o_result {
public:
    o_result_word(ui_context& context, double place_y, const found_word& word);

    /// Opens the word's article in the dictionary, if the press too was on this row.
    void activate_button() override;

private:
    std::string v_name;
};

class o_result_time : public instance {
public:
    o_result_time(ui_context& context, ui_text warning);

private:
    void step() override { ++v_draw_timer; }
    void draw(draw_list& list) const override;

    std::string v_name;
    int v_draw_timer = 0;
    frame_timer removal_{*this, [this] { destroy(); }};
};

} // namespace briskamot

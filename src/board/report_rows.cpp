/*
 * Builds the sliding rows of the report and the fading warning. A row is created off the screen
 * and stays there until start_report_slide sends it to its resting place; its width is measured
 * once, at construction, and serves to catch the pointer. A word row adds a press that opens a web
 * page, while a warning removes itself by a timer.
 */
#include "board/report_rows.h"

#include "ui/outlined_text.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

constexpr double row_height = 40;
constexpr row_style word_style{font::font_score_word, colour::white, 0, -80, 20};

std::string word_label(const ui_context& ui, const found_word& word) {
    const bool across = word.line.direction == orientation::row;
    return fmt::format("{} = {}", ui.text(across ? ui_text::across_mark : ui_text::down_mark), word.text);
}

} // namespace

o_result::o_result(ui_context& context, double place_y, const row_style& style, std::string label, std::string points)
    : o_but{context, {report_start_x, place_y + style.drop}, {}}, style_{style}, v_text_2{std::move(points)} {
    v_text = std::move(label);
    v_locked = true;
    const int label_width = ui.platform.fonts.line_width(style.face, v_text);
    // A label 150 wide puts the points at 198; if they are 60 wide, the row covers 258. Without
    // points it covers the label alone.
    v_text_2_x = label_width + 48;
    width_ = v_text_2.empty() ? label_width : v_text_2_x + ui.platform.fonts.line_width(font::font_default, v_text_2);
}

void o_result::start_report_slide() {
    // Both points keep the row's own y, so rows of different heights slide in level.
    glide_along(glide(position, {style_.brake_x, position.y}, {style_.rest_x, position.y}));
}

bool o_result::covers(point at) const {
    // The area moves with the row, so a row still waiting off the screen covers nothing on it.
    return rect{0, 0, width_, row_height}.moved(position).contains(at);
}

void o_result::draw(draw_list& list) const {
    draw_outlined_text(list, {v_text, position, {style_.face, style_.colour}});
    draw_outlined_text(list, {v_text_2, position + point{v_text_2_x, 3}, {.colour = colour::yellow}});
}

o_result_word::o_result_word(ui_context& context, double place_y, const found_word& word)
    : o_result{context, place_y, word_style, word_label(context, word), fmt::format("+{}!", word.points)},
      v_name{word.text} {
    v_locked = false;
}

void o_result_word::activate_button() {
    if (!pressed()) return;
    std::string article = v_name;
    // Shifts capitals to small letters, 'C' to 'c'. It relies on the word holding only A to Z.
    for (char& letter : article) letter = static_cast<char>(letter - 'A' + 'a');
    ui.platform.system.open_web_page(
        fmt::format("https://{}.{}/wiki/{}", code_text(ui.language.language), ui.config.dictionary_domain, article));
}

o_result_time::o_result_time(ui_context& context, ui_text warning)
    : instance{context.scene, screen_centre - point{48, 0}, layer::warning}, v_name{context.text(warning)} {
    removal_.arm(25);
}

void o_result_time::draw(draw_list& list) const {
    // Full size up to frame 15, half at 20 and nothing at 25, when the timer removes it. The clamp
    // keeps the early frames from growing above 1.
    const double left = std::clamp(1 - (v_draw_timer - 15) * 0.1, 0.0, 1.0);
    draw_outlined_text(list, {.text = v_name,
                              .at = position,
                              .style = {font::font_default_big, colour::red, 4, alignment::centre},
                              .scale = left,
                              .alpha = left});
}

} // namespace briskamot

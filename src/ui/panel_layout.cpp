/*
 * Stacks titles, lines and controls downwards by means of a running height, and leaves the result
 * in the panel. Room is added before a line or control, by a gap set for it or by a default that
 * depends on what came last. After a text the height stands at its bottom, after a control at its
 * middle. Texts are stored relative to the panel but controls are created at screen positions, so
 * whatever moves the panel must move its controls too.
 */
#include "ui/panel_layout.h"

#include "platform/text.h"
#include "ui/stars.h"

#include <utility>

namespace briskamot {
namespace {

constexpr int v_sep = 28;
constexpr int title_separation = 50;
constexpr int wrap_margin = 12;
constexpr int half_line = 18;      ///< A line is drawn this much higher, to be level with a control of the same row.
constexpr int button_inset = 132;  ///< From the edge of the texts to the middle of the outer button of a row.
constexpr int below_controls = 42; ///< From the middle of the last control to the foot of the box.
constexpr int value_width = 130;
constexpr int screen_margin = 4;

} // namespace

text_style panel_layout::body_style(const line_style& style) const {
    return {.face = style.face,
            .colour = style.colour,
            .outline = 1,
            .align = style.align,
            .separation = v_sep,
            .width = rule_.width - wrap_margin};
}

double panel_layout::anchor(alignment align, int indent) const {
    if (align == alignment::centre) return 0;
    return align == alignment::left ? left() + indent : -left() - indent;
}

// Leaves the running height alone and returns the height of the text, so that a caller can place
// two texts in one row.
int panel_layout::write(const std::string& text, double x, const text_style& style) {
    panel_.v_text.push_back({text, {x, 1.0 * (y_ - half_line)}, style});
    return text_height(panel_.ui.platform.fonts, text, style);
}

void panel_layout::title(const std::string& text, const title_style& style) {
    text_style drawn = body_style({.colour = style.colour, .align = style.align, .face = style.face});
    drawn.outline = 3;
    if (style.face == font::font_default_big) drawn.separation = title_separation;
    y_ += write(text, anchor(style.align, 0), drawn);
    last_ = item::title;
}

void panel_layout::next_line() {
    // A set gap, even of 0, replaces the default and is emptied here, so it serves one item.
    y_ += std::exchange(gap_, {}).value_or(last_ == item::title ? 8 : rule_.step);
    last_ = item::line;
}

void panel_layout::line(const std::string& text, const line_style& style) {
    if (text.empty()) return;
    next_line();
    y_ += write(text, anchor(style.align, style.indent), body_style(style));
}

// Needs a text to be there already. After an empty line, which writes nothing, the plate goes
// behind the text before it.
void panel_layout::plate() {
    constexpr rgb pale{233, 214, 245};
    const text_draw& last = panel_.v_text.back();
    const auto [size, line_box, rise] = measures_of(last.style.face);
    const double width = panel_.ui.platform.fonts.line_width(last.style.face, last.text);
    const point middle{last.style.align == alignment::centre ? 0 : width / 2, line_box / 2.0 + 1 + rise};
    panel_.plates_.push_back({rect::around(last.at + middle, width + size, 1.1 * size), size / 2, pale});
}

void panel_layout::entry(const std::string& text, const std::string& value, rgb colour) {
    const auto one_line = [&](const std::string& shown, alignment align, int width) {
        text_style style = body_style({.colour = colour, .align = align});
        style.width = width;
        style.wrap = false;
        return write(shown, anchor(align, list_indent), style);
    };
    next_line();
    one_line(text, alignment::left, rule_.width - 2 * list_indent - value_width - wrap_margin);
    y_ += one_line(value, alignment::right, value_width);
}

void panel_layout::next_control_row() {
    y_ += std::exchange(gap_, {}).value_or(last_ == item::control ? button_pitch : margin);
    last_ = item::control;
}

void panel_layout::buttons(std::initializer_list<dialog_button> row) {
    next_control_row();
    const double first = row.size() == 1 ? 0 : left() + button_inset;
    // At a width of 900, three buttons start at -318 and stand 318 apart: -318, 0 and 318.
    const double pitch = row.size() == 1 ? 0 : -2 * first / static_cast<double>(row.size() - 1);
    for (int place = 0; const dialog_button& wanted : row) add<o_but_panel>(first + pitch * place++, wanted, panel_);
}

void panel_layout::caption(const std::string& text) {
    write(text, left(), body_style({}));
}

void panel_layout::star_rain() {
    const text_draw& heading = panel_.v_text.front();
    const double width = panel_.ui.platform.fonts.line_width(font::font_default, heading.text);
    const point half_size{width / 2, measures_of(font::font_default).line_box / 2.0};
    stage& scene = panel_.ui.scene;
    // Held among the controls, so that the stars move with the panel and end when it closes.
    panel_.v_but_array.emplace_back(
        scene.create<o_particle_menu2>(scene, panel_.position + heading.at, heading.style.colour, half_size));
}

void panel_layout::move_down(double pixels) {
    panel_.position.y += pixels;
    for (const auto& control : panel_.v_but_array) control->position.y += pixels;
}

void panel_layout::centre() {
    centre(last_ == item::control ? y_ + margin : y_);
}

void panel_layout::centre(int content_height) {
    // A text is drawn 18 above the running height, so a margin of 24 puts the foot 6 below it;
    // after a control the foot is 42 below.
    const int foot = y_ + (last_ == item::control ? below_controls : margin - half_line);
    panel_.box_ = {left() - margin, -1.0 * rule_.top, margin - left(), 1.0 * foot};

    const double centred = std::floor(panel_.position.y - content_height / 2.0);
    const double lowest = screen_height - screen_margin - foot;
    const double highest = screen_margin + rule_.top;
    // The upper limit is applied last: when a box is too tall for the screen, its top stays
    // visible and its foot runs off.
    move_down(std::max(highest, std::min(centred, lowest)) - panel_.position.y);
}

void panel_layout::cover(rect area, int content_height) {
    move_down(-std::ceil(content_height / 2.0));
    // Comes after the move, because the area in screen pixels is made relative to the panel's
    // final position.
    panel_.box_ = area.moved(panel_.position * -1);
}

} // namespace briskamot

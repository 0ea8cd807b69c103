// Every screen, measured with the real fonts.
#include "platform/desktop/offscreen.h"
#include "platform/text.h"
#include "support/screen_tour.h"

#include <gtest/gtest.h>

namespace briskamot {
namespace {

struct inked_area {
    std::string what;
    rect area;
};

/// From the top of the first line's capitals to the last line's base line.
inked_area ink_of(const font_metrics& fonts, const text_draw& text) {
    const auto lines = wrap_text(fonts, text.text, text.style);
    int width = 0;
    for (const auto line : lines) width = std::max(width, fonts.line_width(text.style.face, line));
    width = std::min(width, text.style.width);

    const auto [size, line_box, rise] = measures_of(text.style.face);
    const double left = text.at.x - width * static_cast<int>(text.style.align) / 2.0;
    const double middle = text.at.y - rise + line_box / 2.0;
    const double further_lines = text.style.separation * static_cast<double>(lines.size() - 1);
    return {text.text, {left, middle - 0.4 * size, left + width, middle + further_lines + 0.4 * size}};
}

bool inside(rect inner, rect outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool overlap(rect one, rect other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

/// The texts and buttons of the dialog in front stand inside its box, and clear of each other.
void check_dialog(const font_metrics& fonts, const draw_list& screen) {
    rect box = screen_area;
    std::vector<inked_area> content;
    bool in_dialog = false;
    bool label_follows = false;
    for (const draw_command& command : screen) {
        if (const auto* drawn = std::get_if<box_draw>(&command)) {
            if (drawn->fill == colour::dark_grey) break; // An achievement's pop-up.
            if (!drawn->dressed) continue;
            in_dialog = true;
            box = drawn->area;
            content.clear();
        } else if (const auto* sprite = std::get_if<sprite_draw>(&command)) {
            label_follows = sprite->image == sprite::s_but_panel;
            if (label_follows) content.push_back({"a button", rect::around(sprite->at, 256, 44)});
        } else if (in_dialog && !label_follows) {
            content.push_back(ink_of(fonts, std::get<text_draw>(command)));
        }
    }

    EXPECT_TRUE(inside(box, screen_area));
    for (auto one = content.begin(); one != content.end(); ++one) {
        EXPECT_TRUE(inside(one->area, box)) << one->what;
        for (auto other = content.begin(); other != one; ++other)
            EXPECT_FALSE(overlap(one->area, other->area)) << one->what << " overlaps " << other->what;
    }
}

class screens : public testing::TestWithParam<std::string> {};

TEST_P(screens, have_nothing_cut_off_or_overlapping) {
    const offscreen canvas;
    tour_screens(GetParam(), canvas.fonts(), [&](const std::string& name, const draw_list& screen) {
        SCOPED_TRACE(name);
        check_dialog(canvas.fonts(), screen);
        for (const draw_command& command : screen) {
            const auto* text = std::get_if<text_draw>(&command);
            EXPECT_TRUE(!text || inside(ink_of(canvas.fonts(), *text).area, screen_area)) << text->text;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(in, screens, testing::Values("en", "fr", "es"), [](const auto& run) { return run.param; });

} // namespace
} // namespace briskamot

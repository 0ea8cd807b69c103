/*
 * Shows the help index, the single topics and the tutorial steps, which share one table of pages.
 * A topic is found by its id and a step by its position in the table; both then go through
 * show_page, which gets the paragraphs from body_of and sets them with the gaps of the page. The
 * two uses differ in position and in the button at the foot, which leads back to the index or on
 * to the next step.
 */
#include "menus/help_panel.h"

#include "board/board_geometry.h"
#include "board/report_rows.h"
#include "ui/panel_layout.h"

#include <array>

namespace briskamot {

// Gaps that are not listed are 0. A body may have nine lines at most, since show_page reads the
// gaps with at().
struct help_page {
    help_topic_id id;
    help_text title;
    help_text last;
    int width;
    std::array<int, 9> gaps; ///< Above each line of the body.
    int lift = 0;            ///< How far it stands above the point where it is opened.
    int lift_as_help = 96;   ///< How far that point is above the middle of the screen, when the index opens it.
    int button_gap = 24;
};

namespace {

using id = help_topic_id;
using enum help_text;

/// In the order of the index, which begins with the steps of the tutorial.
constexpr std::array<help_page, 11> help_pages{{
    {id::welcome, welcome_title, welcome_last, 900, {8, -8, 8, 8}},
    {id::menu, menu_title, menu_last, 900, {8, 8, -8, -8, -8, 8, 8}},
    {id::goal, goal_title, goal_last, 600, {8, -4, -4, -4, -4, 8, -4, -4, -4}, 64, 0},
    {id::how_to_play, how_to_play_title, how_to_play_last, 600, {4, 8, 8, 0, 0, 8, 8}, 88, 0, 12},
    {id::definition, definition_title, definition_last, 550, {8, 8}},
    {id::black_letters, black_letters_title, black_letters_last, 570, {8, 8, 8, 8}},
    {id::black_boxes, black_boxes_title, black_boxes_last, 570, {8, 8, 8}},
    {id::validation, validation_title, validation_last, 900, {8, 8, -4, 8, 8}},
    {id::ready_words, ready_words_title, ready_words_last, 900, {8, -4, -4, 8}},
    {id::common_letter, common_letter_title, common_letter_last, 900, {8, -4, -4}},
    {id::beginner, beginner_title, beginner_last, 900, {8, 0, 0, 0, 0, 0}, 48, 48},
}};

/// In a game, the steps stand beside the board; the one about the shot report stands on the board instead.
double tutorial_x(tutorial_step step) {
    // These are the steps that after_build opens over the level menu, with no board to stand
    // beside. The comparison relies on welcome and menu coming first in the enumeration.
    if (step <= tutorial_step::menu) return screen_centre.x;
    if (step == tutorial_step::definition) return board_centre.x;
    return screen_width / 4.0 + (step == tutorial_step::black_letters ? 2 : 16);
}

} // namespace

void o_panel_tuto::show_help_index() {
    position.y += 8;
    auto page = lay_out({.width = 350, .top = 32});
    page.title(ui.language.text(index_title));
    page.gap(20);
    for (const help_page& topic : help_pages)
        page.button({dialog_button_code::help_topic, ui.language.text(topic.title), static_cast<int>(topic.id)});
    page.gap(68);
    page.button({dialog_button_code::back});
    page.centre(page.reach() + panel_layout::group_gap);
}

void o_panel_tuto::show_help_topic(help_topic_id topic) {
    // Searched by id because the ids do not follow the order of the table: definition has the id 5
    // but stands at index 4.
    const help_page& shown = *std::ranges::find(help_pages, topic, &help_page::id);
    position.y -= shown.lift_as_help;
    show_page(shown, false);
}

void o_panel_tuto::show_tutorial_step(tutorial_step step) {
    position.x = tutorial_x(step);
    // Here the step is the index, so moving one of the first seven pages would change the
    // tutorial.
    show_page(help_pages.at(static_cast<std::size_t>(step)), true);
}

std::vector<std::string> o_panel_tuto::body_of(const help_page& topic) const {
    const auto& texts = ui.language.g_list_loc_tuto;
    // Gives the position just past an entry. With a title at 10 and a last entry at 13, the body
    // is 11 to 13, so the entries of a page must stay together and in order.
    const auto after = [&](help_text entry) { return texts.begin() + static_cast<int>(entry) + 1; };
    if (topic.id != id::beginner) return {after(topic.title), after(topic.last)};

    // Both state texts lie between title and lesson, so a plain range would show the two of them.
    // The fitting one is joined to the title, and the lesson starts after beginner_is_off.
    const help_text state = ui.account().modes().mod_beginner ? beginner_is_on : beginner_is_off;
    std::vector body{ui.language.text(topic.title) + " " + ui.language.text(state)};
    body.insert(body.end(), after(beginner_is_off), after(beginner_lesson_last));
    body.push_back(ui.language.text(topic.last));
    return body;
}

void o_panel_tuto::show_page(const help_page& topic, bool v_is_tuto) {
    auto page = lay_out({.width = topic.width, .top = 32});
    page.title(ui.language.text(topic.title), {.align = alignment::left});
    int last_line = 0;
    for (std::size_t line = 0; const std::string& paragraph : body_of(topic)) {
        const int gap = topic.gaps.at(line++);
        // Ends as the top of the last line, for which the 48 below then makes room.
        last_line = page.reach() + gap;
        page.gap(gap);
        page.line(paragraph, {.indent = paragraph.starts_with("- ") ? 12 : 0});
    }
    page.gap(topic.button_gap);
    page.button({v_is_tuto ? dialog_button_code::next_tutorial_step : dialog_button_code::back_to_help});

    // The lift counts twice because centring moves the top by half of any added height: a lift of
    // 64 adds 128 and raises the page by 64.
    const int content_height = last_line + 48 + 2 * topic.lift;
    if (topic.id == id::definition && v_is_tuto)
        page.cover(cells_area, content_height);
    else
        page.centre(content_height);
    if (topic.id == id::definition) enable_buttons<o_result>(scene());
}

} // namespace briskamot

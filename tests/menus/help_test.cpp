/*
 * Covers the help pages and the tutorial, whose lessons open as dialogs at set moments of menu and
 * play. The step reached is kept in the account under `tuto`, so tests can start at a chosen step
 * with `at_step` and read the progress back after a dialog is closed. A stored -1 means that no
 * lesson is due any more. Dialogs are read with `read_dialog`, which gives the lines first and the
 * control labels last.
 */
#include "front_dialog.h"
#include "support/seated_player.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

device at_step(tutorial_step step) {
    device own = device::with_account();
    // Two levels are open, as one of the tests has to move on to level 2.
    own.files.change(account_file(1), {{"tuto", static_cast<int>(step)}, {"en_1010_current", 2}});
    return own;
}

TEST(help, lists_eleven_topics_whose_pages_lead_back_to_the_index) {
    const std::pair<int, int> runs[] = {{1, 5},   {6, 13},  {14, 23}, {24, 31}, {32, 34},
                                        {35, 39}, {40, 43}, {47, 52}, {53, 57}, {58, 61}};
    seated_player ana{{}, device_in(expert)};
    const auto& table = ana.ui().language.g_list_loc_tuto;
    std::vector<std::vector<std::string>> pages;
    for (const auto& [title, last] : runs) pages.emplace_back(&table[title], &table[last + 1]);
    // The eleventh page is written out because one of its lines depends on the mode: this player
    // is an expert, so the beginner's mode is reported as off.
    pages.push_back(
        {table[62], "Beginner's mode is not activated.", table[65], table[66], table[67], table[68], table[70]});

    ana.click(sprite::s_icon_help);
    const auto index = read_dialog(ana);
    // A heading, eleven topics and the way back make 13 texts. The topics therefore start at place
    // 1.
    ASSERT_EQ(index.size(), 1 + pages.size() + 1);
    for (std::size_t place = 1; auto& page : pages) {
        ana.click(index[place++]);
        page.emplace_back("Back");
        EXPECT_EQ(read_dialog(ana), page);
        ana.click(ui_text::back);
    }
    ana.click(ui_text::back);
    ana.wait_for_board();
}

TEST(tutorial, takes_up_the_step_at_which_the_program_was_closed) {
    player ana{at_step(tutorial_step::welcome)};
    ana.click(ui_text::play_alone);
    ana.click(ui_text::ok);
    ana.restart_program();
    ana.click(ui_text::play_alone);
    ana.wait_for(ui_text::ok);
    // The first lesson was closed before the restart, so the second one opens now instead of the
    // welcome.
    EXPECT_EQ(read_dialog(ana).front(), "The menu");

    ana.click(ui_text::ok);
    ana.click("1");
    ana.click(ui_text::ok);
    EXPECT_EQ(read_dialog(ana).front(), "How to play");
    ana.click(ui_text::ok);
    ana.wait_for_board();
    EXPECT_EQ(ana.account().number("tuto"), 4);
}

TEST(tutorial, explains_definitions_on_the_board_after_a_shot_that_scores_and_lets_its_word_be_tried) {
    seated_player ana{{}, at_step(tutorial_step::definition)};
    ana.play(no_word);
    // A shot without a word leaves the lesson waiting; the next one scores and brings it up.
    EXPECT_FALSE(ana.ui().dialogs.any_open());
    ana.play(cat);
    EXPECT_EQ(read_dialog(ana).front(), "A definition?");
    EXPECT_THAT(ana.screen(), testing::Contains(testing::VariantWith<box_draw>(
                                  testing::Field(&box_draw::area, rect{624, 144, 1200, 720}))));

    // The result rows must still take clicks while the lesson is open, as it invites the player to
    // try them. Exactly one page may open.
    for (o_result* row : ana.ui().scene.all<o_result>()) ana.click_at(row->position);
    EXPECT_THAT(ana.machine.system.opened_pages, testing::ElementsAre(testing::EndsWith("cat")));

    ana.click(ui_text::ok);
    EXPECT_EQ(read_dialog(ana).front(), "Pause!");
}

TEST(tutorial, keeps_its_last_step_for_a_level_with_black_boxes) {
    player ana{at_step(tutorial_step::black_boxes)};
    // Level 1 must pass without the lesson, which stays pending until level 2 is entered.
    ana.start_level(1);
    ana.click(sprite::s_icon_menu);
    ana.click("2");
    ana.wait_for("Black boxes!");
    ana.click(ui_text::ok);
    ana.wait_for_board();
    EXPECT_EQ(ana.account().number("tuto"), -1);
}

TEST(tutorial, is_stopped_and_started_again_in_the_options) {
    player ana{at_step(tutorial_step::definition)};
    ana.click(ui_text::play_alone);
    ana.click(ui_text::options);
    ana.click("Tutorial activated");
    EXPECT_EQ(ana.account().number("tuto"), -1);

    ana.click("Tutorial stopped");
    ana.wait(4);
    EXPECT_TRUE(ana.sees("Tutorial restarted"));
    // The lesson does not open over the options at once but a little later, and it starts from the
    // welcome, not from the step that was stopped.
    ana.run_frame();
    EXPECT_FALSE(ana.ui().dialogs.any_open());
    ana.wait_for("Welcome!");
}

} // namespace
} // namespace briskamot

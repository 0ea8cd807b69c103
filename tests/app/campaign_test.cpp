// The whole game with the pointer alone: from an empty data folder, through the tutorial and the ten levels, to the
// world ranking of the real server.
#include "support/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace briskamot {
namespace {

class campaigner : public player {
public:
    using player::player;

    void sign_up(const std::string& language) {
        click(language);
        click(ui_text::validate);
        click(ui_text::create);
        for (const char* key : {"a", "n", "a"}) click_at(find(key)->at);
        click(ui_text::validate);
    }

    /// Reads every page that is up, and lifts the pause that follows one in the middle of a game.
    void read_lessons() {
        while (!lesson().empty()) {
            lessons.push_back(lesson());
            click(ui_text::ok);
        }
        if (sees(ui_text::game_is_paused)) click(ui_text::play);
    }

    void play_level() {
        wait_for_deal();
        for (read_lessons(); game().phase() != game_phase::finished; read_lessons()) take_a_shot();
        scores.push_back(state().v_score);
    }

    /// The titles of the tutorial's pages, in their order.
    std::vector<std::string> curriculum() const {
        using enum help_text;
        std::vector<std::string> titles;
        for (const auto title : {welcome_title, menu_title, goal_title, how_to_play_title, definition_title,
                                 black_letters_title, black_boxes_title})
            titles.push_back(ui().language.text(title));
        return titles;
    }

    std::vector<std::string> lessons;
    std::vector<int> scores;

private:
    /// Always taking the best swap can drain the board of its vowels. That is what the new letters are kept for.
    void take_a_shot() {
        if (best_swap().points == 0 && state().v_bonus_randomize) {
            wait_for_board();
            click(sprite::s_icon_randomize);
        }
        play(best_swap());
    }

    std::string lesson() const {
        for (const std::string& title : curriculum())
            if (sees(title)) return title;
        return "";
    }
};

class campaign : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(campaign, leads_a_newcomer_through_the_tutorial_and_the_ten_levels_to_the_ranking) {
    const auto& [code, language] = GetParam();
    device fresh;
    fresh.http.server = real_server();
    campaigner ana{fresh};
    ana.sign_up(language);
    ana.click(ui_text::play_alone);
    ana.wait_for(ana.curriculum().front());
    ana.read_lessons();
    ana.click("1");
    for (int level = 1; level <= 10; ++level) {
        ana.play_level();
        ASSERT_EQ(ana.state().level, level);
        ASSERT_TRUE(ana.sees(ui_text::victory)) << "Level " << level << " lost with " << ana.scores.back();
        EXPECT_EQ(ana.account().number(fmt::format("{}_1010_{}_highscore", code, level)), ana.scores.back());
        if (level < 10) ana.click(ui_text::next_level);
    }
    fmt::print("Scores in {}: {}\n", code, fmt::join(ana.scores, " "));
    EXPECT_EQ(ana.lessons, ana.curriculum());
    EXPECT_EQ(ana.account().number("tuto"), -1);
    EXPECT_EQ(ana.account().text("language_firstfinished"), code);

    ana.click(ui_text::ranking);
    ana.wait_for(ui_text::score_saved);
    EXPECT_THAT(ana.texts(), testing::Contains(testing::HasSubstr("1: " + ana.ui().account().name())));
    EXPECT_THAT(ana.texts(), testing::Contains(std::to_string(ana.scores.back())));
}

INSTANTIATE_TEST_SUITE_P(in, campaign,
                         testing::Values(std::pair{"en", "English"}, std::pair{"fr", "Français"},
                                         std::pair{"es", "Español"}),
                         [](const auto& test) { return test.param.first; });

} // namespace
} // namespace briskamot

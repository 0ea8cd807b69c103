// One shot, from the press to the refill: the hand, the timeline, the tiles and the report.
#include "support/seated_player.h"
#include "ui/stars.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum sound_id;

constexpr point off_the_board{400, 150};

TEST(hand, plays_a_swap_only_when_it_is_let_go_in_line_with_the_letter) {
    // In each case the Q in the top left corner is pressed, led along the way and let go. The
    // pictures show the first two rows afterwards, and a small letter is a black one.
    const struct {
        const char* gesture;
        std::vector<point> way; ///< After the press on the Q.
        point release;
        std::string_view top_rows;
        std::vector<sound_id> sounds;
    } cases[] = {
        {"not moved", {}, centre_of({0, 0}), "QJVvVV KVVVVV", {pick, drop}},
        {"swapped", {centre_of({1, 0})}, centre_of({1, 0}), "JQVvVV KVVVVV", {pick, drop}},
        {"let go in its column", {centre_of({1, 0})}, centre_of({1, 4}), "JQVvVV KVVVVV", {pick, drop}},
        {"let go on a black letter of its row", {centre_of({1, 0})}, centre_of({3, 0}), "JQVvVV KVVVVV", {pick, drop}},
        {"on to a third", {centre_of({1, 0}), centre_of({0, 1})}, centre_of({0, 1}), "KJVvVV QVVVVV", {pick, drop}},
        {"onto a black letter", {centre_of({3, 0})}, centre_of({3, 0}), "QJVvVV KVVVVV", {pick, drop}},
        {"back", {centre_of({1, 0}), centre_of({0, 0})}, centre_of({0, 0}), "QJVvVV KVVVVV", {pick, refusal, drop}},
        {"out", {centre_of({1, 0}), off_the_board}, off_the_board, "QJVvVV KVVVVV", {pick, refusal, drop}},
        {"out and in again",
         {centre_of({1, 0}), off_the_board, centre_of({0, 1})},
         centre_of({0, 1}),
         "KJVvVV QVVVVV",
         {pick, refusal, drop}},
        {"let go out of line", {centre_of({1, 0})}, centre_of({4, 4}), "QJVvVV KVVVVV", {pick, drop, refusal}},
    };
    constexpr std::string_view before = "QJVvVV KVVVVV VVVVVV VVVVVV VVVVVV VVVVVV";
    // What counts at the release is the row and the column of the cell that the letter now has.
    // From the second cell of the top row, a release lower in that column or further along the row
    // plays the swap, while one at {4, 4} takes it back.
    for (const auto& [gesture, way, release, top_rows, sounds] : cases) {
        SCOPED_TRACE(gesture);
        seated_player ana{{.board = board_of(before)}};
        ana.press_at(centre_of({0, 0}));
        for (const point at : way) {
            ana.move_to(at);
            ana.wait(10);
        }
        ana.release_at(release);
        EXPECT_THAT(ana.board(), testing::StartsWith(std::string{top_rows}));
        // A shot is counted just when the board has changed. Every gesture that ends with the
        // letters back in place is free.
        EXPECT_EQ(ana.state().v_shots_current, ana.board() == before ? 0 : 1);
        // The order tells when the letter went back: refusal before drop means while it was held,
        // drop before refusal means at the release.
        EXPECT_EQ(ana.heard(), sounds);
    }
}

TEST(hand, takes_no_black_letter_and_no_box_and_cancels_over_a_box) {
    constexpr std::string_view corners = "/QJvV/ VVVVVV VVVVVV VVVVVV VVVVVV /VVVV/";
    seated_player ana{{.level = 2, .board = board_of(corners)}};
    // The first press is on a black letter and the second on a box. Neither is picked up, so there
    // is no sound at all.
    ana.swap({3, 0}, {2, 0});
    ana.swap({0, 0}, {1, 0});
    EXPECT_THAT(ana.heard(), IsEmpty());

    ana.drag({1, 0}, {2, 0});
    ana.move_to(centre_of({5, 0}));
    // Over a box the swap still shows. It is taken back at the release, without a shot.
    EXPECT_THAT(ana.board(), testing::StartsWith("/JQ"));
    ana.release_at(centre_of({5, 0}));
    EXPECT_EQ(ana.board(), corners);
    EXPECT_EQ(ana.state().v_shots_current, 0);
}

TEST(hand, rests_for_seven_frames_after_a_letter_is_put_down) {
    seated_player ana;
    ana.click_at(centre_of({0, 0}));
    // After five idle frames the second click falls on the sixth frame and is ignored. The press
    // after it falls on the seventh and is taken.
    ana.wait(5);
    ana.click_at(centre_of({1, 0}));
    EXPECT_THAT(ana.heard(), ElementsAre(pick, drop));
    ana.press_at(centre_of({1, 0}));
    EXPECT_THAT(ana.heard(), ElementsAre(pick));
}

TEST(hand, scores_a_flick_whose_letters_are_still_on_their_way) {
    seated_player ana;
    ana.press_at(centre_of(cat.from));
    ana.move_to(centre_of(cat.to));
    ana.release_at(centre_of(cat.to));
    // No frame is left between the moves for the letters to arrive. The words are still found,
    // from the cells and not from where the tiles are drawn.
    EXPECT_THAT(ana.heard(), ElementsAre(pick, words_found));
    ana.wait_for_board();
    EXPECT_EQ(ana.state().v_score, cat.points);
}

TEST(hand, is_followed_by_the_guides) {
    seated_player ana;
    ana.drag({1, 2}, {4, 3});
    ana.wait(5);
    ana.move_to(centre_of({5, 0}));
    // Cells are 96 apart, the first centred at {672, 192}. The cyan marks stay with the column and
    // row the letter came from, {1, 2}, at 768 and 384. The magenta ones follow the pointer to {5,
    // 0}, at 1152 and 192.
    EXPECT_THAT(ana.places_of(sprite::s_but_next, colour::cyan), ElementsAre(point{768, 120}, point{600, 384}));
    EXPECT_THAT(ana.places_of(sprite::s_but_next, colour::magenta), ElementsAre(point{1152, 120}, point{600, 192}));
    EXPECT_THAT(ana.places_of(sprite::s_helper),
                ElementsAre(point{1152, 124}, point{604, 192}, point{768, 124}, point{604, 384}));

    ana.move_to(off_the_board);
    // Off the board the pointer has no cell, so its pair of guides goes while the pair at the
    // origin stays until the release.
    ana.wait(15);
    EXPECT_THAT(ana.places_of(sprite::s_helper), ElementsAre(point{768, 124}, point{604, 384}));
    ana.release_at(off_the_board);
    EXPECT_FALSE(ana.sees(sprite::s_helper));
}

TEST(tiles, pop_in_and_show_which_is_held_and_which_can_be_swapped_with) {
    seated_player ana{{.board = board_of("QvAVVV VVVVVV VVVVVV VVVVVV VVVVVV VVVVVV")}};
    const auto tinted = [&](int hue, int saturation, int value) {
        return ana.places_of(sprite::s_item_letter, colour::from_hsv(hue, saturation, value));
    };
    EXPECT_THAT(tinted(40, 80, 200), ElementsAre(centre_of({2, 0})));
    // While the Q is held, the vowel it could be swapped with gains colour and the black letter
    // turns dark grey.
    ana.press_at(centre_of({0, 0}));
    EXPECT_THAT(tinted(200, 200, 200), SizeIs(1));
    EXPECT_THAT(tinted(40, 140, 200), ElementsAre(centre_of({2, 0})));
    EXPECT_THAT(tinted(0, 0, 75), ElementsAre(centre_of({1, 0})));
    ana.release_at(centre_of({0, 0}));
    // There are 33 capital V's on this board. The other three cells are the Q, the black letter
    // and the A.
    EXPECT_THAT(tinted(184, 80, 200), SizeIs(33));

    ana.click(sprite::s_icon_restart);
    ana.wait_for_deal();
    // A tile grows by a fifth of its size each frame, and its letter is not drawn until it has
    // full size.
    for (const double scale : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
        ana.run_frame();
        EXPECT_DOUBLE_EQ(ana.find(sprite::s_item_letter)->scale, scale);
        EXPECT_EQ(ana.sees("E"), scale == 1);
    }
}

TEST(shot, that_scores_keeps_its_timeline) {
    seated_player ana;
    ana.swap(cat.from, cat.to);
    const int clock = ana.clock();
    int frame = 0;
    // Adds each wait to the frames before it, so the numbers below all count from the release and
    // not from the event before.
    const auto frame_of = [&](const std::function<bool()>& event) { return frame += ana.wait_until(event, "it"); };
    const auto board_is = [&](std::string_view picture) { return frame_of([&] { return ana.board() == picture; }); };

    EXPECT_EQ(board_is("QJVVVV VVVVVV VVVVVV VVVVVV VVVVVV ...VVV"), 5);
    EXPECT_THAT(ana.places_of(sprite::s_item_cadre, colour::yellow), SizeIs(3));
    EXPECT_EQ(frame_of([&] { return ana.sees("Score = 5 / 475"); }), 40);
    EXPECT_THAT(ana.places_of(sprite::s_item_cadre, colour::yellow), IsEmpty());
    EXPECT_TRUE(ana.sees(sprite::s_star));
    EXPECT_TRUE(ana.sees("Not bad!"));
    // The letters above fall into the gap, so the holes climb: one row up at frame 45 and at the
    // top of the board at 49, where the refill fills them.
    EXPECT_EQ(board_is("QJVVVV VVVVVV VVVVVV VVVVVV ...VVV VVVVVV"), 45);
    EXPECT_EQ(board_is("...VVV QJVVVV VVVVVV VVVVVV VVVVVV VVVVVV"), 49);
    EXPECT_EQ(frame_of([&] { return is_full(ana.state().board); }), 59);
    EXPECT_EQ(ana.board().substr(0, 3), ana.ui().language.g_list_letters.substr(0, 3));
    // The board is full but the shot is not yet saved. That happens by frame 61, when the board
    // opens again.
    EXPECT_EQ(ana.saved().v_score, 0);
    EXPECT_EQ(frame_of([&] { return ana.game().takes_input(); }), 61);
    EXPECT_EQ(ana.saved().board, ana.state().board);
    // The clock is saved as it stood at the release: the 61 frames of the shot cost the player no
    // time.
    EXPECT_EQ(ana.saved().clock.v_chrono_frame, clock);
}

TEST(shot, lets_its_letters_settle_before_they_pulse_and_burst) {
    seated_player ana;
    ana.drag(cat.from, cat.to);
    ana.wait(15);
    ana.release_at(centre_of(cat.to));
    // The burst comes 36 frames after the release, with one particle for each letter of the word.
    ana.wait(35);
    EXPECT_THAT(ana.ui().scene.all<o_particle>(), IsEmpty());
    ana.wait(1);
    EXPECT_THAT(ana.ui().scene.all<o_particle>(), SizeIs(3));
}

TEST(shot, without_points_stands_and_is_over_in_ten_frames) {
    seated_player ana;
    ana.swap(no_word.from, no_word.to);
    EXPECT_EQ(ana.wait_until([&] { return ana.game().takes_input(); }, "the board"), 10);
    // A swap without points is not taken back. It stays on the board and uses up a shot.
    EXPECT_THAT(picture_of(ana.saved().board), testing::StartsWith("JQ"));
    EXPECT_TRUE(ana.sees("2/50"));
    EXPECT_THAT(ana.report(), IsEmpty());
}

TEST(shot, of_black_letters_alone_still_refills_the_board) {
    seated_player ana{{.board = board_of("QJVVVV VVVVVV VVVVVV VVVVVV VVVVVV catVVV")}};
    // Swaps two V's, so the black letters already form the word. They bring no points but are
    // cleared and replaced like others.
    ana.play({{4, 5}, {5, 5}});
    EXPECT_EQ(ana.state().v_score, 0);
    EXPECT_TRUE(is_full(ana.saved().board));
    EXPECT_EQ(count_black_letters(ana.saved().board), 0);
}

TEST(shot, leaves_every_tile_showing_its_cell) {
    // With 15 letters dealt, the refill passes the 20th, which is black, so the check covers a
    // black tile too.
    seated_player ana{{.v_shots_current = 3, .v_nb_letter = 15, .board = board_of(planet_board)}};
    ana.play(planet);
    ana.wait(20);
    // Rebuilds the board from what is drawn: the large letter gives the face of a cell, and a
    // score of 0 under it marks a black letter.
    board_grid shown;
    for (const draw_command& command : ana.screen()) {
        const auto* drawn = std::get_if<text_draw>(&command);
        if (drawn && drawn->style.face == font::font_letter) shown[*cell_at(drawn->at)].v_letter = drawn->text.at(0);
        if (drawn && drawn->style.face == font::font_letter_score)
            shown[*cell_at(drawn->at)].v_unswapable = drawn->text == "0";
    }
    EXPECT_EQ(picture_of(shown), ana.board());
    EXPECT_EQ(count_black_letters(shown), 1);
    // The tiles of the cleared letters must be gone, leaving one for each cell.
    EXPECT_THAT(ana.ui().scene.all<o_item_letter>(), SizeIs(36));
}

TEST(report, lists_words_bonuses_total_and_comment_until_the_next_letter_is_picked_up) {
    device own = device::with_account();
    own.files.change(account_file(1), {{"en_1010_1_bestshot", 50}});
    seated_player ana{{.board = board_of(planet_board)}, own};
    ana.play(planet);
    ana.wait(20);
    // The sum is 8 + 7 + 5 for the words and 10 + 15 + 30 for the bonuses. The best shot is shown
    // as it was before this one, 50 and not 75.
    EXPECT_THAT(ana.report(), ElementsAre("H = PLANET", "+8!", "V = PLANE", "+7!", "V = CAT", "+5!", "Combo = 3 Words",
                                          " +10!", "5-letter words = 1", " +15!", "6 letter words = 1", " +30!",
                                          "Total = 75 (Best shot = 50)", "BRISKAMOT!"));
    EXPECT_EQ(ana.find("H = PLANET")->at, (point{20, 320}));
    EXPECT_EQ(ana.find("Combo = 3 Words")->at, (point{20, 444}));
    EXPECT_EQ(ana.find("Total = 75 (Best shot = 50)")->at, (point{5, 564}));
    EXPECT_EQ(ana.find("BRISKAMOT!")->at, (point{80, 592}));

    ana.press_at(centre_of({2, 2}));
    EXPECT_THAT(ana.report(), IsEmpty());
}

TEST(report, and_hints_show_a_beginner_the_words_before_the_release) {
    seated_player ana;
    ana.drag(cat.from, cat.to);
    ana.wait(25);
    EXPECT_THAT(ana.report(), ElementsAre("H = CAT", "+5!", "Total = 5"));
    EXPECT_THAT(ana.places_of(sprite::s_item_cadre), SizeIs(3));

    // Leading the letter away from the word takes back both the report and the frames around the
    // letters.
    ana.move_to(centre_of({0, 0}));
    ana.wait(25);
    EXPECT_THAT(ana.report(), IsEmpty());
    EXPECT_THAT(ana.places_of(sprite::s_item_cadre), IsEmpty());
}

TEST(report, waits_for_the_release_of_an_expert_who_sees_one_hint) {
    seated_player ana{{}, device_in(expert)};
    ana.drag(cat.from, cat.to);
    ana.wait(25);
    EXPECT_THAT(ana.report(), IsEmpty());
    ASSERT_THAT(ana.places_of(sprite::s_item_cadre), SizeIs(1));
    // The expert's single hint marks the cell the letter was led to, not the whole word.
    EXPECT_EQ(cell_at(ana.places_of(sprite::s_item_cadre).front()), cat.to);

    ana.release_at(centre_of(cat.to));
    ana.wait(25);
    EXPECT_THAT(ana.report(), Contains("H = CAT"));
}

TEST(report, opens_the_dictionary_for_a_click_on_a_word_even_in_the_pause) {
    seated_player ana{{.board = board_of("QJVVVV VVVVVV VVVVVV VVVVVV VVVVVV IMAVVV")},
                      device::with_account("Ana", "fr")};
    // A reference to the running list, so each later check sees the pages opened since.
    const auto& opened = ana.machine.system.opened_pages;
    ana.play(cat);
    ana.wait(10);
    // A text is placed by its corner, so a few pixels are added to hit the word itself.
    const point word = ana.find("H = AMI")->at + point{10, 10};

    // Neither a click 48 lower nor a press that began elsewhere and ends on the word opens a page.
    ana.click_at(word + point{0, 48});
    ana.press_at(off_the_board);
    ana.release_at(word);
    EXPECT_THAT(opened, IsEmpty());

    ana.click_at(word);
    ana.click(sprite::s_icon_pause);
    ana.click_at(word);
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://fr.dictionary.test/wiki/ami"));

    ana.click(sprite::s_icon_help);
    // The pause leaves the report open to clicks, but the help covers it, so the count stays at 2.
    ana.click_at(word);
    EXPECT_THAT(opened, SizeIs(2));
}

TEST(report, goes_at_a_click_on_the_backdrop) {
    seated_player ana;
    ana.play(cat);
    ana.click_at(off_the_board);
    EXPECT_THAT(ana.report(), IsEmpty());
}

} // namespace
} // namespace briskamot

/*
 * Opens dialogs over an ordinary button and checks who may be clicked, then checks where a page
 * puts its items. An open dialog disables what lies behind it, and closing it gives buttons back
 * only after a delay and only if no other dialog remains. The layout tests read positions from the
 * draw list, so a frame must run after centre before they look.
 */
#include "empty_room.h"

namespace briskamot {
namespace {

using enum dialog_button_code;

struct modal_rule : empty_room {
    plain_button& behind = create<plain_button>(corner);
};

TEST_F(modal_rule, stops_play_and_gives_the_buttons_back_five_frames_after_the_last_close) {
    ui.state.g_paused = false;
    // A handle turns false once its button is gone, which a plain reference could not show.
    const handle<o_but_panel> close = *open_dialog().button_with(back);
    release_at(close->position);
    EXPECT_FALSE(close || ui.dialogs.any_open());
    EXPECT_THAT(heard(), testing::ElementsAre(sound_id::click));

    wait(4);
    EXPECT_FALSE(behind.enabled());
    run();
    EXPECT_TRUE(behind.enabled());
    // Getting the buttons back does not resume play.
    EXPECT_TRUE(ui.state.g_paused && !ui.state.g_playable);
}

TEST_F(modal_rule, keeps_a_lower_dialog_disabled_until_it_is_told_otherwise) {
    const o_but_panel& lower = *open_dialog().button_with(back);
    plain_panel& upper = open_dialog();
    EXPECT_EQ(ui.dialogs.top(), &upper);
    EXPECT_TRUE(upper.button_with(back)->enabled());

    upper.close_panel();
    // Ten frames are well past the usual five, so the buttons are held back by the lower dialog
    // and not by the delay.
    wait(10);
    EXPECT_FALSE(lower.enabled() || behind.enabled());

    ui.dialogs.enable_panel_buttons();
    EXPECT_TRUE(lower.enabled());
    EXPECT_FALSE(behind.enabled());
}

TEST_F(modal_rule, keeps_clicks_from_what_a_dialog_hides) {
    open_dialog();
    run();
    behind.position = {shown<box_draw>().area.left + 5, shown<box_draw>().area.top + 5};
    // The button is enabled by hand so that only the dialog drawn over it can stop the click.
    behind.enable_button();
    release_at(behind.position);
    EXPECT_EQ(behind.fired, 0);
}

using layout = empty_room;

TEST_F(layout, stacks_texts_and_buttons_and_centres_them) {
    auto page = create<plain_panel>().lay_out({.width = 600, .step = -8});
    page.title("Title");
    page.line("A line that is long enough to be broken in two by the layout");
    // An empty line draws no text and takes no room: the next item starts 64 - 8 = 56 below the
    // wrapped line.
    page.line("");
    page.line("Item", {.indent = 24});
    page.button({restart});
    page.gap(90);
    page.buttons({{back}, {leave}});
    page.centre();
    run();

    // The title is 56 pixels high and a line 36, or 28 more when it wraps; all of it comes to 294.
    const double top = 384 - 294 / 2;
    EXPECT_EQ(shown<text_draw>(0).at, (point{640, top - 18}));
    EXPECT_EQ(shown<text_draw>(1).at, (point{340, top - 18 + 64}));
    EXPECT_EQ(shown<text_draw>(2).at, (point{364, top - 18 + 120}));
    EXPECT_EQ(shown<sprite_draw>(0).at, (point{640, top + 180}));
    EXPECT_EQ(shown<sprite_draw>(1).at, (point{472, top + 270}));
    EXPECT_EQ(shown<sprite_draw>(2).at, (point{808, top + 270}));
    // The box reaches 24 beyond the page at the top and sides, as in 640 - 300 - 24 = 316, and 18
    // below its 294 pixels.
    EXPECT_EQ(shown<box_draw>().area, (rect{316, top - 24, 964, top + 312}));
}

TEST_F(layout, keeps_a_dialog_and_its_buttons_on_the_screen) {
    for (const double opened_at : {0, screen_height}) {
        auto& panel = create<plain_panel>();
        panel.position.y = opened_at;
        auto page = panel.lay_out({});
        page.title("Title");
        page.button({back});
        page.centre();
        run();

        const rect box = shown<box_draw>().area;
        EXPECT_TRUE(box.top > 0 && box.bottom < screen_height);
        // A negative growth shrinks the box, so the button's position must lie at least 22 pixels
        // inside each edge.
        EXPECT_TRUE(box.grown(-22).contains(shown<sprite_draw>().at));
        // Without this the next pass would find the first dialog's box at the back of the screen.
        panel.close_panel();
    }
}

} // namespace
} // namespace briskamot

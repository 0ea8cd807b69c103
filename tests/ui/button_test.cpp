/*
 * Checks a button's drawing and its reaction to the pointer, frame by frame, in a room with
 * nothing else in it. Each test gets a new button that has yet to pop in, so the number of frames
 * run before a check decides what is on the screen.
 */
#include "empty_room.h"
#include "ui/mouse_pointer.h"

namespace briskamot {
namespace {

struct button : empty_room {
    plain_button& go = create<plain_button>(corner);
};

TEST_F(button, pops_in_for_ten_frames_and_then_wobbles_under_a_steady_label) {
    for (int frame = 0; frame < 10; ++frame) {
        run();
        // The sprite is the only thing drawn: the label is held back while the button grows from
        // scale 0 to 0.9.
        ASSERT_EQ(screen.size(), 1);
        EXPECT_DOUBLE_EQ(shown<sprite_draw>().scale, frame / 10.0);
    }
    wait(3);
    EXPECT_NEAR(shown<sprite_draw>().scale, 0.8215, 1e-4);
    EXPECT_NEAR(shown<sprite_draw>().angle, -4.463, 1e-3);
    EXPECT_EQ(shown<text_draw>().scale, 1);

    wait(9);
    EXPECT_EQ(shown<sprite_draw>(), (sprite_draw{sprite::s_but_menu, 1, corner}));
}

TEST_F(button, wobbles_only_when_it_has_arrived) {
    // The glide outlasts the ten frames of popping in, so the angle of 0 shows that the wobble
    // waits for the arrival too.
    go.glide_along({{corner + point{2000, 0}}, {corner}});
    for (int frame = 0; frame < 20; ++frame) {
        run();
        EXPECT_EQ(shown<sprite_draw>().angle, 0);
    }
    wait(2);
    EXPECT_EQ(go.position, corner);
    EXPECT_NE(shown<sprite_draw>().angle, 0);
}

TEST_F(button, fires_where_the_press_ends_even_while_it_is_still_small) {
    // Hardly a frame has run, so the button is drawn tiny, yet it reacts 95 to the right of its
    // centre. Only the release decides, and the single click sound belongs to the second one.
    press_at(corner);
    release_at(nowhere);
    EXPECT_EQ(go.fired, 0);

    press_at(nowhere);
    release_at(corner + point{95, 20});
    EXPECT_EQ(go.fired, 1);
    EXPECT_THAT(heard(), testing::ElementsAre(sound_id::click));
}

TEST_F(button, shows_its_state_and_is_deaf_while_disabled) {
    // Sprite frame 0 is disabled, 1 is idle and 2 is under the pointer. The label follows the
    // pointer alone, so it stays yellow while the button is disabled.
    const auto look = [&] {
        const text_style label = shown<text_draw>().style;
        return std::tuple{shown<sprite_draw>().frame, label.colour, label.outline};
    };
    wait(11);
    EXPECT_EQ(look(), std::tuple(1, colour::black, 0));
    move_to(corner);
    EXPECT_EQ(look(), std::tuple(2, colour::yellow, 2));

    go.disable_button();
    release_at(corner);
    EXPECT_EQ(look(), std::tuple(0, colour::yellow, 2));
    EXPECT_EQ(go.fired, 0);
    EXPECT_THAT(heard(), testing::IsEmpty());

    go.enable_button();
    // A frame has to be drawn before the enabled state can be seen.
    run();
    EXPECT_EQ(look(), std::tuple(2, colour::yellow, 2));
    move_to(nowhere);
    EXPECT_EQ(look(), std::tuple(1, colour::black, 0));
}

TEST_F(button, shows_only_a_lock_while_locked_whoever_enables_it) {
    go.v_locked = true;
    // Enabling doesn't lift the lock: the sprite stays at frame 0, and the lock is drawn over it
    // in place of a label.
    go.enable_button();
    wait(25);
    release_at(corner);
    EXPECT_EQ(go.fired, 0);
    EXPECT_EQ(screen, (draw_list{sprite_draw{sprite::s_but_menu, 0, corner}, sprite_draw{sprite::s_lock, 0, corner}}));
}

TEST_F(empty_room, draws_the_pointer_over_every_dialog_and_never_off_the_screen) {
    ui.scene.create<o_item_mouse>(ui.scene);
    open_dialog();
    // The pointer is pulled back to the nearest edge, from -40 to 0 across and from 900 to 768
    // down. It is the last command drawn, although the dialog was opened after it was created.
    press_at({-40, 900});
    EXPECT_EQ(std::get<sprite_draw>(screen.back()), (sprite_draw{sprite::s_mouse, 1, {0, 768}}));
}

} // namespace
} // namespace briskamot

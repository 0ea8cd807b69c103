/*
 * Clicks and drags the option controls, then checks each result in up to four places: the drawn
 * sprites, the options in memory, the saved file and the device. The check boxes act on a release,
 * while a slider follows the pointer from press to release and saves at the end.
 */
#include "empty_room.h"
#include "ui/check_box.h"
#include "ui/slider.h"

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct option_controls : empty_room {
    // Loads the file again, so a change that stayed in memory does not pass for a saved one.
    options_map stored() { return options_load(ui.files); }
    // The knob is the second sprite drawn. Its distance from the middle runs from -100 for 0 to
    // 100 for 1.
    double knob() const { return shown<sprite_draw>(1).at.x - corner.x; }
};

TEST_F(option_controls, switch_full_screen_and_save_at_each_click) {
    // A value of -1 is drawn unticked, and the first click turns it on.
    ui.g_options_map.global_fullscreen = -1;
    create<o_box_option>(corner, o_box_option::option::full_screen);
    wait(11);
    EXPECT_EQ(shown<sprite_draw>().frame, 0);

    for (const bool on : {true, false}) {
        release_at(corner);
        EXPECT_EQ(machine.system.fullscreen, on);
        EXPECT_EQ(stored().global_fullscreen, on);
        EXPECT_EQ(shown<sprite_draw>().frame, 1 + on);
        EXPECT_EQ(shown<text_draw>().style.colour, on ? colour::cyan : colour::white);
    }
}

TEST_F(option_controls, click_when_sound_goes_on_but_not_when_it_goes_off) {
    auto& box = create<o_box_option>(corner, o_box_option::option::sound);
    release_at(corner);
    EXPECT_EQ(stored().sounds_enable, 0);
    EXPECT_THAT(heard(), IsEmpty());
    release_at(corner);
    EXPECT_THAT(heard(), ElementsAre(sound_id::click));

    box.disable_button();
    release_at(corner);
    EXPECT_EQ(stored().sounds_enable, 1);
    EXPECT_EQ(shown<sprite_draw>().frame, 2) << "the tick stays visible";
}

TEST_F(option_controls, slide_in_tenths_and_apply_the_volume_only_when_let_go) {
    ui.g_options_map.sounds_master = 0.37;
    create<o_slide_bar>(corner, &options_map::sounds_master);
    // A press that began elsewhere starts no drag, so the knob stays at 200 * 0.37 - 100 = -26,
    // not rounded to a tenth.
    press_at(nowhere);
    release_at(corner);
    EXPECT_DOUBLE_EQ(knob(), -26);

    // At -63 the value is 37 / 200 = 0.185, which becomes 0.2 and puts the knob at -60.
    press_at(corner + point{-63, 0});
    EXPECT_DOUBLE_EQ(knob(), -60);
    move_to(nowhere);
    EXPECT_DOUBLE_EQ(knob(), 100);
    EXPECT_EQ(ui.g_options_map.sounds_master, 0.37);
    EXPECT_THAT(heard(), IsEmpty());

    // Height does not matter during a drag. At 44 the value is 144 / 200 = 0.72, stored as 0.7.
    release_at(corner + point{44, 400});
    EXPECT_EQ(machine.audio.master_gain, 0.7);
    EXPECT_EQ(stored().sounds_master, 0.7);
    EXPECT_THAT(heard(), ElementsAre(sound_id::click));
    move_to(corner);
    EXPECT_DOUBLE_EQ(knob(), 40);
}

TEST_F(option_controls, keep_a_drag_that_ends_on_the_button_that_closes_their_dialog) {
    auto& panel = create<plain_panel>();
    auto page = panel.lay_out({});
    const o_slide_bar& slider = page.control<o_slide_bar>(225, &options_map::sounds_music);
    page.button({dialog_button_code::back});
    page.centre();

    press_at(slider.position);
    // One release does two things: it closes the dialog, and it ends the drag at the slider's left
    // end, saved as 0.
    release_at(panel.button_with(dialog_button_code::back)->position);
    EXPECT_FALSE(ui.dialogs.any_open());
    EXPECT_EQ(stored().sounds_music, 0);
}

} // namespace
} // namespace briskamot

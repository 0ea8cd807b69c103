/*
 * Opens the on-screen keyboard in an empty room and feeds it both taps on its drawn keys and
 * events from a physical keyboard. Both ways end in the same text, which is read back with
 * v_string, while heard tells an accepted key from a refused one. The taps rely on fixed key
 * positions, so moving a key in a layout means changing the numbers here.
 */
#include "empty_room.h"
#include "ui/keyboard.h"

namespace briskamot {
namespace {

using testing::ElementsAre;
using enum sound_id;

struct keyboard : empty_room {
    obj_keyboard& open(std::string_view preset = "", keyboard_rule rule = {keyboard_layout::name, 3, 14}) {
        return create<obj_keyboard>(screen_centre, rule, preset);
    }

    // All the characters arrive as presses within a single frame, with no releases.
    void type(std::u32string_view text) {
        frame_input input;
        for (const char32_t character : text) input.events.emplace_back(key_event{key::character, character});
        run(input);
    }

    void hit(key which) { run({{key_event{which}, key_event{.which = which, .released = true}}}); }

    /// By the top-left corner of the key.
    void tap(double left, double top) { release_at({left + 1, top + 1}); }
};

TEST_F(keyboard, is_azerty_for_a_french_account_only) {
    // Each row gives a language, the left edge of the key tapped last, and the text expected from
    // the four taps. Only that last key needs its own position, as the bottom row starts elsewhere
    // in the French layout.
    const std::tuple<const char*, double, const char*> layouts[] = {
        {"noone", 288, "1qpz"}, {"es", 288, "1qpz"}, {"fr", 336, "1apw"}};
    for (const auto& [language, last_row, typed] : layouts) {
        ui.account().set("language_current", language);
        obj_keyboard& keys = open();
        tap(144, 349);
        tap(144, 419);
        tap(1008, 419);
        tap(last_row, 559);
        EXPECT_EQ(keys.v_string(), typed);
        keys.close_keyboard();
    }
}

TEST_F(keyboard, raises_one_letter_after_caps_lock_and_deletes_whole_characters) {
    const obj_keyboard& keys = open("Zoë");
    // The ë takes two bytes in UTF-8, yet one tap removes it and leaves "Zo". Caps lock then
    // raises the first q only, which gives "ZoQq".
    tap(960, 559);
    tap(144, 559);
    tap(144, 419);
    tap(144, 419);
    EXPECT_EQ(keys.v_string(), "ZoQq");
    EXPECT_THAT(heard(), ElementsAre(pick, pick, click, click));

    tap(144, 559);
    // A typed letter keeps its own case but still uses up caps lock, so the q tapped after it is
    // small.
    type(U"a");
    tap(144, 419);
    EXPECT_EQ(keys.v_string(), "ZoQqaq");
}

TEST_F(keyboard, takes_every_letter_of_a_typist_whose_presses_overlap) {
    const obj_keyboard& keys = open();
    // The n goes down before the A is up. Only the three character presses add text and click; the
    // modifier and the releases are silent.
    run({{key_event{key::modifier}, key_event{key::character, 'A'}, key_event{key::character, 'n'},
          key_event{key::character, 'A', true}, key_event{key::character, '4'}, key_event{key::character, 'n', true}}});
    EXPECT_EQ(keys.v_string(), "An4");
    EXPECT_THAT(heard(), ElementsAre(click, click, click));
}

TEST_F(keyboard, refuses_what_has_no_place_in_a_name) {
    const obj_keyboard& keys = open();
    hit(key::backspace);
    hit(key::other);
    type(U" é@.-_");
    // Two keys and six characters make eight refusals. Backspace is among them because the text is
    // empty.
    EXPECT_EQ(heard(), std::vector(8, refusal));

    type(U"abcdefghijklmno");
    EXPECT_EQ(keys.v_string(), "abcdefghijklmn");
    EXPECT_EQ(heard().back(), refusal);
}

TEST_F(keyboard, has_the_signs_of_an_address_in_its_other_layout) {
    const obj_keyboard& keys = open("", {keyboard_layout::e_mail, 3, 25});
    // The five taps give "0@.-_", and of the four signs typed next only the first two are added.
    for (int place = 9; place < 14; ++place) tap(64 + 80 * place, 384);
    type(U"@.-_");
    EXPECT_EQ(keys.v_string(), "0@.-_@.");
}

TEST_F(keyboard, lets_only_a_long_enough_text_be_validated_and_frees_every_button_as_it_closes) {
    const o_but& other = *open_dialog().button_with(dialog_button_code::back);
    const o_but& validate =
        *open_dialog(dialog_button_code::validate_name).button_with(dialog_button_code::validate_name);
    obj_keyboard& keys = open("abc");
    // This leaves two characters, one under the minimum of three.
    hit(key::delete_forward);
    EXPECT_FALSE(validate.enabled());
    type(U"c");
    EXPECT_TRUE(validate.enabled());
    EXPECT_FALSE(other.enabled());

    keys.close_keyboard();
    EXPECT_TRUE(other.enabled());
}

} // namespace
} // namespace briskamot

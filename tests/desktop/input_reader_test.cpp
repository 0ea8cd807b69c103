/*
 * Feeds hand-made SDL events to an input_reader and compares what it reports, spelt out as a line
 * of words. The frame helper reads a batch of events and then takes the result once, as one frame
 * of the game would. Tests that call it again with the same reader also check that nothing
 * reported is left over for the next frame.
 */
#include "platform/desktop/input_reader.h"

#include "platform/text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace briskamot::back_end {
namespace {

SDL_Event down(SDL_Keycode code, bool repeat = false) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event up(SDL_Keycode code) {
    return {.key = {.type = SDL_KEYUP, .keysym = {.sym = code}}};
}

SDL_Event text(const char* typed) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    SDL_strlcpy(event.text.text, typed, sizeof event.text.text);
    return event;
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

std::string spelt(const key_event& event) {
    // Indexed by the value of the key, so the order must match the enumeration. The first name is
    // empty because characters return below, before the table is used.
    constexpr const char* names[] = {"", "backspace", "delete", "escape", "modifier", "other"};
    if (event.which == key::character) return encode_utf8({&event.typed, 1});
    return fmt::format("{}{}", names[static_cast<int>(event.which)], event.released ? "-up" : "");
}

std::string spelt(const pointer_event& event) {
    constexpr const char* names[] = {"move", "press", "release", "right"};
    return fmt::format("{}({:g},{:g})", names[static_cast<int>(event.what)], event.at.x, event.at.y);
}

/// One frame in an output twice the screen's size, with a bar of 100 pixels on each side.
std::string frame(input_reader& reader, const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) reader.read(event, viewport{{2760, 1536}});
    const frame_input input = reader.take();
    std::vector<std::string> words;
    // The generic lambda lets overload resolution pick the spelling for the kind of event held.
    for (const auto& event : input.events) words.push_back(std::visit([](auto kind) { return spelt(kind); }, event));
    if (input.suspended) words.emplace_back("suspended");
    return fmt::format("{}", fmt::join(words, " "));
}

TEST(input_reader, reports_what_is_typed_in_order) {
    // A key followed by its text shows up only as the character, while SDLK_a with no text comes
    // out as a modifier. A held backspace repeats but a held escape does not, and one text event
    // with two characters gives two events.
    const std::pair<std::vector<SDL_Event>, const char*> cases[] = {
        {{down(SDLK_LSHIFT), down(SDLK_a), text("A"), down(SDLK_n), text("n"), up(SDLK_a)}, "modifier A n"},
        {{down(SDLK_KP_7), text("7"), down(SDLK_KP_7, true), text("7")}, "7 7"},
        {{down(SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN)), down(SDLK_e), text("ê")}, "modifier ê"},
        {{down(SDLK_CAPSLOCK), text("ab")}, "modifier a b"},
        {{down(SDLK_BACKSPACE), down(SDLK_BACKSPACE, true), up(SDLK_BACKSPACE), down(SDLK_DELETE)},
         "backspace backspace backspace-up delete"},
        {{down(SDLK_ESCAPE), down(SDLK_ESCAPE, true), up(SDLK_ESCAPE)}, "escape escape-up"},
        {{down(SDLK_RETURN), down(SDLK_F1), down(SDLK_a)}, "other other modifier"},
        {{text("a")}, "a"},
    };
    input_reader reader;
    for (const auto& [events, expected] : cases) EXPECT_EQ(frame(reader, events), expected);
}

TEST(input_reader, puts_each_press_and_release_at_its_own_place_on_the_logical_screen) {
    input_reader reader;
    // Take off the bar of 100, then halve: (300 - 100) / 2 = 100 and 50 / 2 = 25. Places outside
    // the screen are not clamped, so x = 0 gives -50. The right button reports its press but not
    // its release.
    EXPECT_EQ(frame(reader, {button(SDL_MOUSEBUTTONDOWN, 300, 50), button(SDL_MOUSEBUTTONUP, 0, 1600),
                             button(SDL_MOUSEBUTTONDOWN, 100, 0, SDL_BUTTON_RIGHT),
                             button(SDL_MOUSEBUTTONUP, 100, 0, SDL_BUTTON_RIGHT)}),
              "press(100,25) release(-50,800) right(0,0)");
}

TEST(input_reader, lets_go_of_the_button_once_and_off_the_screen_when_the_focus_goes) {
    input_reader reader;
    const SDL_Event focus_lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // The release is put at y = -1, above the top edge, so it cannot land on what was pressed. The
    // move then returns the pointer to (10,10).
    EXPECT_EQ(frame(reader, {button(SDL_MOUSEBUTTONDOWN, 120, 20), focus_lost}),
              "press(10,10) release(10,-1) move(10,10) suspended");
    // The real release arrives after the reported one and must add nothing, nor may the suspension
    // last into this frame.
    EXPECT_EQ(frame(reader, {button(SDL_MOUSEBUTTONUP, 120, 20)}), "");
}

} // namespace
} // namespace briskamot::back_end

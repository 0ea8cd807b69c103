/*
 * Collects SDL's events into a batch of input, which take hands over while starting an empty one.
 * read first moves the pointer to logical coordinates, then passes the event on to a method for
 * its kind. held_ outlives the batch and pairs every release with a press. text_may_follow_ links
 * a key press to the text event right behind it, so that one keystroke is not counted twice.
 */
#include "platform/desktop/input_reader.h"

#include "platform/text.h"

#include <utility>

namespace briskamot::back_end {
namespace {

/// A key without a name is a dead key, or one that chooses a level of the layout.
bool may_type(SDL_Keycode code) {
    // The keypad's Enter lies in the middle of this range, but types nothing.
    const bool on_keypad = code >= SDLK_KP_DIVIDE && code <= SDLK_KP_PERIOD && code != SDLK_KP_ENTER;
    // A printing key's code is its character; keys without one carry the mask's bit instead.
    const bool printing = code >= SDLK_SPACE && code != SDLK_DELETE && (code & SDLK_SCANCODE_MASK) == 0;
    return printing || on_keypad || (code & ~SDLK_SCANCODE_MASK) == SDLK_UNKNOWN;
}

key key_of(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_DELETE: return key::delete_forward;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_MODE: return key::modifier;
    default: return (code >= SDLK_LCTRL && code <= SDLK_RGUI) || may_type(code) ? key::modifier : key::other;
    }
}

bool sends_to_background(const SDL_WindowEvent& change) {
    return change.event == SDL_WINDOWEVENT_FOCUS_LOST || change.event == SDL_WINDOWEVENT_MINIMIZED;
}

} // namespace

void input_reader::read(const SDL_Event& event, const viewport& view) {
    // Any event in between breaks the link. Pressing "a" adds a modifier, which the text "a" then
    // replaces; after a mouse move in between, the modifier stays and the character is added
    // behind it.
    const bool after_printing_key = std::exchange(text_may_follow_, false);
    const auto point_at = [&](double x, double y) { pointer_ = view.to_logical({x, y}); };
    switch (event.type) {
    case SDL_MOUSEMOTION: point_at(event.motion.x, event.motion.y); return report(pointer_event::kind::move);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: point_at(event.button.x, event.button.y); return read_button(event.button);
    case SDL_KEYDOWN: return read_key_press(event.key);
    case SDL_KEYUP: return read_key_release(event.key);
    case SDL_TEXTINPUT: return read_text(event.text.text, after_printing_key);
    case SDL_WINDOWEVENT:
        if (!sends_to_background(event.window)) return;
        input_.suspended = true;
        return call_off_drag();
    }
}

frame_input input_reader::take() {
    // The key's event leaves with this batch, so text that comes later must not remove anything
    // from the next.
    text_may_follow_ = false;
    return std::exchange(input_, {});
}

void input_reader::read_button(const SDL_MouseButtonEvent& button) {
    const bool pressed = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_RIGHT && !pressed) report(pointer_event::kind::right_release);
    if (button.button != SDL_BUTTON_LEFT) return;

    // Serves both cases: it reports the release of a held button, and ends an earlier press whose
    // release never came before a new one starts. A release without a press reports nothing.
    let_go();
    held_ = pressed;
    if (pressed) report(pointer_event::kind::press);
}

/// A key that may type counts as a dead key, until its text comes and takes its place.
void input_reader::read_key_press(const SDL_KeyboardEvent& press) {
    const key which = key_of(press.keysym.sym);
    // Repeats of other keys are dropped, yet a held letter still types: its text events arrive
    // with no key event to replace.
    if (press.repeat && which != key::backspace && which != key::delete_forward) return;
    input_.events.emplace_back(key_event{which});
    text_may_follow_ = may_type(press.keysym.sym);
}

void input_reader::read_key_release(const SDL_KeyboardEvent& release) {
    const key which = key_of(release.keysym.sym);
    if (which == key::escape || which == key::backspace)
        input_.events.emplace_back(key_event{.which = which, .released = true});
}

void input_reader::read_text(std::string_view text, bool after_its_key) {
    // The last event is the key's own, as nothing was read or taken since.
    if (after_its_key) input_.events.pop_back();
    for (const char32_t typed : decode_utf8(text)) input_.events.emplace_back(key_event{key::character, typed});
}

void input_reader::report(pointer_event::kind what) {
    input_.events.emplace_back(pointer_event{what, pointer_});
}

/// The real release may go to another window. This one is above the screen, where it plays no shot and fires no button.
void input_reader::call_off_drag() {
    if (!std::exchange(held_, false)) return;
    input_.events.emplace_back(pointer_event{pointer_event::kind::release, {pointer_.x, -1}});
    // Brings the pointer back from above the screen to where it really is.
    report(pointer_event::kind::move);
}

void input_reader::let_go() {
    if (std::exchange(held_, false)) report(pointer_event::kind::release);
}

} // namespace briskamot::back_end

// Turns SDL's events into what the player did.
#pragma once

#include "platform/desktop/viewport.h"
#include "platform/input.h"

namespace briskamot::back_end {

/// Fingers are not read: SDL reports the first one as the mouse too.
class input_reader {
public:
    void read(const SDL_Event& event, const viewport& view);

    /// All that was read since the last call.
    frame_input take();

private:
    void read_button(const SDL_MouseButtonEvent& button);
    void read_key_press(const SDL_KeyboardEvent& press);
    void read_key_release(const SDL_KeyboardEvent& release);
    void read_text(std::string_view text, bool after_its_key);
    void report(pointer_event::kind what);
    void call_off_drag();
    void let_go();

    frame_input input_;
    point pointer_;
    bool held_ = false;
    bool text_may_follow_ = false;
};

} // namespace briskamot::back_end

// What the player did between two frames, as a back end reports it.
#pragma once

#include "platform/geometry.h"

#include <variant>
#include <vector>

namespace briskamot {

/// A finger counts as the left button. Positions are on the logical screen, or beyond it during a drag.
struct pointer_event {
    enum class kind { move, press, release, right_release };

    kind what;
    point at;
};

enum class key {
    character, ///< Any key that typed something.
    backspace,
    delete_forward,
    escape,
    modifier, ///< Shift, Caps Lock and the other keys that only change what the next one types.
    other,
};

struct key_event {
    key which;
    char32_t typed = 0;
    bool released = false;
};

using input_event = std::variant<pointer_event, key_event>;

struct frame_input {
    std::vector<input_event> events; ///< In the order in which they happened.
    bool suspended = false;          ///< The program was sent to the background since the last frame.
};

} // namespace briskamot

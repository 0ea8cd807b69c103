// What a player did with the pointer, frame by frame, as text.
#pragma once

#include "platform/input.h"

#include <iosfwd>

namespace briskamot {

struct taped_frame {
    frame_input input;
    bool shown = true; ///< If not, the next frame follows at once: that is how a long game is got through.
};

std::ostream& operator<<(std::ostream& tape, const taped_frame& frame);
std::istream& operator>>(std::istream& tape, taped_frame& frame);

} // namespace briskamot

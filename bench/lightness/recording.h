// The sitting that is measured, as the headless player plays it.
#pragma once

#include "support/player.h"
#include "tape.h"

namespace briskamot {

/// From one shown picture to another.
struct stretch {
    int first = 0;
    int last = 0;
};

struct recording {
    std::vector<taped_frame> frames;
    int pictures = 0;

    stretch main_menu, fresh_board, held_letter, still_board, after_splash;
    std::vector<stretch> games; ///< Each of 50 shots.
    std::string last_save;
};

/// The one that the sitting begins on.
device recording_device();
recording record_sitting();

} // namespace briskamot

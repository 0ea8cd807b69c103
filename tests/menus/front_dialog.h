// Reading the dialog that is in front.
#pragma once

#include "support/player.h"

#include <gmock/gmock.h>

namespace briskamot {

/// Its lines and then the labels of its controls, once those have popped in.
inline std::vector<std::string> read_dialog(player& who) {
    who.wait(12);
    std::vector<std::string> texts;
    for (const draw_command& command : who.screen()) {
        if (const auto* box = std::get_if<box_draw>(&command); box && box->dressed) texts.clear();
        if (const auto* drawn = std::get_if<text_draw>(&command)) texts.push_back(drawn->text);
    }
    return texts;
}

} // namespace briskamot

// A player's walk through every screen and dialog of the game.
#pragma once

#include "support/player.h"

namespace briskamot {

using screen_visitor = std::function<void(const std::string& name, const draw_list& screen)>;

/// Each screen is shown to `visit` once it has settled. The names are the longest that a player can give.
void tour_screens(const std::string& language, const font_metrics& fonts, const screen_visitor& visit);

} // namespace briskamot

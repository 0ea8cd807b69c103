// What is written around the board, and the guides that mark the lines of a swap.
#pragma once

#include "board/shot_input.h"

namespace briskamot {

/// Player 1 is yellow, 2 green, 3 blue and 4 red.
rgb player_colour(int player);

void draw_hud(draw_list& list, const language_tables& tables, const game_state& game, const game_modes& modes,
              int highscore);

void draw_guides(draw_list& list, const held_letter& held);

} // namespace briskamot

/*
 * Turns a drawing of the levels, kept as one string for each board row, into a board that has
 * black boxes and is otherwise empty.
 */
#include "board/rules/layouts.h"

#include "shell/configuration.h"

#include <string_view>

namespace briskamot {
namespace {

/// The levels side by side, from 1 to 10.
constexpr std::array<std::string_view, board_size> layouts{
    "......  X....X  ......  ......  ......  ......  XX..XX  ..XX..  X.XXXX  X.X...",
    "......  ......  ......  ......  .X..X.  ..XX..  X....X  ......  ......  ...X..",
    "......  ......  X....X  ..XX..  ......  ..XX..  ......  X....X  X....X  ...X..",
    "......  ......  X....X  ..XX..  ......  ..XX..  ......  X....X  X....X  ..X...",
    "......  ......  ......  ......  .X..X.  ..XX..  X....X  ......  ......  ..X...",
    "......  X....X  ......  ......  ......  ......  XX..XX  ..XX..  XXXX.X  ...X.X",
};
// Six columns and the two spaces after them: level 3 begins at character (3 - 1) * 8 = 16.
constexpr int layout_spacing = board_size + 2;

} // namespace

board_grid lay_level_blocks(int level) {
    board_grid board;
    // Any other number would index outside the strings: level 0 would start at character -8.
    if (level < 1 || level > configuration::level_count) return board;
    for (const cell at : all_cells)
        if (layouts[at.row][(level - 1) * layout_spacing + at.column] == 'X') board[at] = {block_letter};
    return board;
}

} // namespace briskamot

// Where the cells of the board lie on the screen.
#pragma once

#include "board/rules/cell.h"
#include "platform/geometry.h"
#include "shell/configuration.h"

#include <optional>

namespace briskamot {

inline constexpr double cell_size = 96;

// The configured position is the centre of the first cell, not its corner.
constexpr point centre_of(cell at) {
    return {configuration::g_letter_position_x + cell_size * at.column,
            configuration::g_letter_position_y + cell_size * at.row};
}

inline constexpr double board_side = cell_size * board_size;
inline constexpr point board_centre = (centre_of({0, 0}) + centre_of({board_size - 1, board_size - 1})) * 0.5;
inline constexpr rect cells_area = rect::around(board_centre, board_side, board_side);

/// With its golden frame.
inline constexpr rect board_area = cells_area.grown(14);

// The area is tested first because the casts cut towards zero: a point 10 to the left of the board
// would otherwise count as column 0. A point 100 right of the corner and 50 below it is in column
// 1, row 0.
constexpr std::optional<cell> cell_at(point at) {
    if (!cells_area.contains(at)) return std::nullopt;
    return cell{static_cast<int>((at.x - cells_area.left) / cell_size),
                static_cast<int>((at.y - cells_area.top) / cell_size)};
}

} // namespace briskamot

// Where the black boxes of each level stand.
#pragma once

#include "board/rules/grid.h"

namespace briskamot {

/// A board that holds the level's black boxes and no letter yet. A number that is no level has no box.
board_grid lay_level_blocks(int level);

} // namespace briskamot

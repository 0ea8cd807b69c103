// The saved game: the text kept under the account keys `pendingMap` and `lastShotMap`.
//
// It is compact JSON, and each of its two grids is a JSON text of its own: six columns of six cells.
#pragma once

#include "board/rules/game_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace briskamot {

struct pending_game {
    game_state game; ///< Cells saved empty are empty here: `dealer::fill_board` deals them afresh.

    /// False when the record's board text is empty. `game` then holds the level's black boxes alone, and goes on as a
    /// fresh deal from the saved counters, without the dialog that ends a resume.
    bool has_board = true;
};

std::string pending_game_text(const game_state& game);

/// Nothing unless the whole record is sound: level, players, counters, letters, and the boxes against the level.
std::optional<pending_game> read_pending_game(std::string_view text);

} // namespace briskamot

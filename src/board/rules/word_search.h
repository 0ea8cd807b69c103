// Finding the words that a swap makes, and taking their letters off the board.
#pragma once

#include "board/rules/grid.h"
#include "lang/language_tables.h"

#include <string>
#include <vector>

namespace briskamot {

struct found_word {
    std::string text;
    board_line line;
    int start = 0;  ///< The position of its first letter in the line.
    int points = 0; ///< Of its letters, without any bonus.

    /// Where to show its hint.
    std::vector<cell> cells() const;

    bool operator==(const found_word&) const = default;
};

/// In the order found, which is the order of the shot report.
using shot_result_table = std::vector<found_word>;

/// The words in the row and column of the held letter, then in those of its target. `held` and `target` are where
/// the two stand on `board`, which is full, after the swap.
shot_result_table search_words(const board_grid& board, cell held, cell target, const language_tables& tables);

/// Empties the cells of the words and returns them, a cell that two words share only once.
std::vector<cell> destroy_found_letters(board_grid& board, const shot_result_table& words);

} // namespace briskamot

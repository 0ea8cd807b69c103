// The board as a value: what stands in each cell, and how letters fall. Two letters swap by `std::swap`.
//
// The grid changes at once; whatever changes it tells which cells changed, so that the tiles can follow in time.
#pragma once

#include "board/rules/cell.h"
#include "board/rules/letters.h"

#include <vector>

namespace briskamot {

/// A letter, a black box, or nothing.
struct piece {
    char v_letter = '\0';
    bool v_unswapable = false; ///< A black letter: it falls and makes words, but cannot be moved and scores nothing.

    constexpr bool is_empty() const { return v_letter == '\0'; }
    constexpr bool is_block() const { return v_letter == block_letter; }
    constexpr bool is_letter() const { return !is_empty() && !is_block(); }

    bool operator==(const piece&) const = default;
};

using board_grid = board_array<piece>;

bool is_full(const board_grid& board);

/// Black vowels do not count: the player cannot move them to where they are needed.
int count_vowels(const board_grid& board);

int count_black_letters(const board_grid& board);

struct letter_fall {
    cell from;
    cell to;

    bool operator==(const letter_fall&) const = default;
};

/// The bottom row has nowhere to fall.
inline constexpr int first_falling_row = board_size - 2;

/// Drops each letter of `row` onto the first piece below it. The whole board has settled once this has run for every
/// row from `first_falling_row` up to 0. The cells under a black box stay empty until the refill.
std::vector<letter_fall> fall_row(board_grid& board, int row);

} // namespace briskamot

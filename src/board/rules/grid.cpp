/*
 * Counts what stands on the board and lets its letters drop, one row for each call. Rows must be
 * handled from the bottom up: a letter in row 2 above one in row 3 has to wait until that one has
 * dropped to row 5, and then lands in row 4. In the other order it would stay where it is, with a
 * gap below.
 */
#include "board/rules/grid.h"

#include <algorithm>
#include <utility>

namespace briskamot {
namespace {

bool is_movable_vowel(piece tile) {
    return !tile.v_unswapable && get_letter_is_vowel(get_letter_indice(tile.v_letter));
}

cell landing_cell(const board_grid& board, cell at) {
    while (at.row + 1 < board_size && board[{at.column, at.row + 1}].is_empty()) ++at.row;
    return at;
}

} // namespace

bool is_full(const board_grid& board) {
    return std::ranges::none_of(board, &piece::is_empty);
}

int count_vowels(const board_grid& board) {
    return static_cast<int>(std::ranges::count_if(board, is_movable_vowel));
}

int count_black_letters(const board_grid& board) {
    return static_cast<int>(std::ranges::count_if(board, &piece::v_unswapable));
}

std::vector<letter_fall> fall_row(board_grid& board, int row) {
    std::vector<letter_fall> falls;
    for (int column = 0; column < board_size; ++column) {
        const cell from{column, row};
        const cell to = landing_cell(board, from);
        if (!board[from].is_letter() || to == from) continue;
        // The landing cell is empty, so the swap also clears the cell above, and the black flag
        // travels with the letter.
        std::swap(board[from], board[to]);
        falls.push_back({from, to});
    }
    return falls;
}

} // namespace briskamot

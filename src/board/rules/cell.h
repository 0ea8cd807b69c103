// The geometry of the board: its cells, its lines, and a table that holds one thing for each cell.
#pragma once

#include <array>

namespace briskamot {

inline constexpr int board_size = 6;
inline constexpr int cell_count = board_size * board_size;

/// Counted from the top-left cell.
struct cell {
    int column = 0;
    int row = 0;

    bool operator==(const cell&) const = default;
};

/// Every cell in the order of the deal: column by column, each from the top.
inline constexpr auto all_cells = [] {
    std::array<cell, cell_count> cells;
    for (int i = 0; auto& at : cells) {
        at = {i / board_size, i % board_size};
        ++i;
    }
    return cells;
}();

enum class orientation { column = 0, row = 1 };

/// A row, read from the left, or a column, read from the top.
struct board_line {
    orientation direction = orientation::column;
    int index = 0;

    constexpr cell at(int position) const {
        return direction == orientation::row ? cell{position, index} : cell{index, position};
    }

    bool operator==(const board_line&) const = default;
};

constexpr board_line row_of(cell at) {
    return {orientation::row, at.row};
}

constexpr board_line column_of(cell at) {
    return {orientation::column, at.column};
}

/// Serves for the pieces of the rules as well as for the tiles that show them.
template <typename T>
class board_array {
public:
    T& operator[](cell at) { return cells_[at.column * board_size + at.row]; }
    const T& operator[](cell at) const { return cells_[at.column * board_size + at.row]; }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    bool operator==(const board_array&) const = default;

private:
    std::array<T, cell_count> cells_{};
};

} // namespace briskamot

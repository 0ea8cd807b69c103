/*
 * Changes the grid and moves the letter tiles to match. i_array holds a handle for each cell with
 * a letter, and whatever moves a letter in the grid must move its handle too. Black boxes are
 * created once, in the constructor, and have no handle.
 */
#include "board/board_tiles.h"

#include "board/board_geometry.h"
#include "ui/picture.h"

#include <utility>

namespace briskamot {
namespace {

using o_board_bg = o_icon;
using o_item_block = o_icon;

} // namespace

board_tiles::board_tiles(ui_context& context, board_grid& grid) : ui{context}, grid_{grid} {
    ui.scene.create<o_board_bg>(ui.scene, sprite::s_board_bg, point{}, layer::board);
    for (const cell at : all_cells)
        if (grid_[at].is_block())
            ui.scene.create<o_item_block>(ui.scene, sprite::s_item_block, centre_of(at), layer::pieces);
}

void board_tiles::show_new_letters() {
    for (const cell at : all_cells)
        if (grid_[at].is_letter() && !i_array[at]) i_array[at] = ui.scene.create<o_item_letter>(ui, at, grid_[at]);
}

void board_tiles::refresh_letters() {
    for (const cell at : all_cells)
        if (i_array[at]) i_array[at]->refresh_letter(grid_[at]);
}

void board_tiles::replace_letters() {
    // show_new_letters skips a cell that still has a tile, so the old ones must go first.
    tell_all(&o_item_letter::destroy);
    show_new_letters();
}

void board_tiles::swap(cell one, cell other) {
    std::swap(grid_[one], grid_[other]);
    std::swap(i_array[one], i_array[other]);
    // Both cells must hold letters, as the handles are used unchecked.
    for (const cell at : {one, other}) i_array[at]->move_letter(at);
}

void board_tiles::fall(int row) {
    for (const auto& [from, to] : fall_row(grid_, row)) {
        // The cell left behind is emptied, so that a later refill gives it a new tile.
        i_array[to] = std::exchange(i_array[from], {});
        i_array[to]->move_letter(to);
    }
}

void board_tiles::destroy(const shot_result_table& words) {
    // The handle is let go at once, which frees the cell while the tile plays out its own
    // destruction.
    for (const cell at : destroy_found_letters(grid_, words)) std::exchange(i_array[at], {})->start_destruction();
}

void board_tiles::tell_all(void (o_item_letter::*operation)()) {
    for (const auto& tile : i_array)
        if (tile) (*tile.*operation)();
}

} // namespace briskamot

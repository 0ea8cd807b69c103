// The board as the player sees it: every change of the grid goes through here, and the tiles follow it.
#pragma once

#include "board/letter_tile.h"
#include "board/rules/word_search.h"

namespace briskamot {

class board_tiles {
public:
    /// Shows the board's background and the black boxes of `grid`.
    board_tiles(ui_context& context, board_grid& grid);

    /// The letter that stands in the cell, or is on its way there.
    o_item_letter* letter_in(cell at) const { return i_array[at].get(); }

    /// Gives a tile to each letter of the grid that has none yet.
    void show_new_letters();

    /// After a bonus has changed the letters in place.
    void refresh_letters();

    /// After the undo has replaced the grid.
    void replace_letters();

    void swap(cell one, cell other);
    void fall(int row);
    void destroy(const shot_result_table& words);

    void tell_all(void (o_item_letter::*operation)());

private:
    ui_context& ui;
    board_grid& grid_;
    board_array<handle<o_item_letter>> i_array;
};

} // namespace briskamot

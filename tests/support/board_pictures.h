// Boards as pictures, and a small made-up language.
//
// A picture is six rows with a blank between them: a capital is a letter, a small letter a black letter, '/' a black
// box and '.' an empty cell.
#pragma once

#include "board/rules/grid.h"

#include <cctype>
#include <numeric>
#include <string>
#include <string_view>

namespace briskamot {

inline std::size_t place_in_picture(cell at) {
    return at.row * (board_size + 1) + at.column;
}

inline board_grid board_of(std::string_view picture) {
    board_grid board;
    for (const cell at : all_cells) {
        const char mark = picture.at(place_in_picture(at));
        if (mark != '.') board[at] = {static_cast<char>(std::toupper(mark)), std::islower(mark) != 0};
    }
    return board;
}

inline std::string picture_of(const board_grid& board) {
    std::string picture = "...... ...... ...... ...... ...... ......";
    for (const cell at : all_cells) {
        const piece tile = board[at];
        if (tile.is_empty()) continue;
        picture[place_in_picture(at)] =
            static_cast<char>(tile.v_unswapable ? std::tolower(tile.v_letter) : tile.v_letter);
    }
    return picture;
}

/// A is worth 1 point and Z 26. The sequence is the alphabet fifty times over, and every random draw is a Q.
inline language_tables toy_language(std::string_view words = "") {
    language_tables tables{.g_list_words = word_lists{words}};
    std::iota(tables.g_list_letters_score.begin(), tables.g_list_letters_score.end(), 1);
    for (int i = 0; i < letter_count; ++i) tables.g_list_letters_weight[i] = i < get_letter_indice('Q') ? -1 : 100;
    for (int i = 0; i < 50 * letter_count; ++i) tables.g_list_letters += get_letter_from_indice(i % letter_count);
    return tables;
}

} // namespace briskamot

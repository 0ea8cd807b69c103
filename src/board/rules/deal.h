// Where new letters come from: the language's fixed sequence, or a draw weighted by its letter frequencies.
#pragma once

#include "board/rules/game_state.h"
#include "lang/language_tables.h"
#include "platform/random.h"

#include <cstdint>
#include <vector>

namespace briskamot {

/// The letter that a roll of 0 to 100 stands for.
char letter_of_roll(int roll, const letter_table& cumulative_weights);

/// The generator with which a level starts. Only the random mode uses `unpredictable_seed`.
random_generator generator_for_level(int level, const game_modes& modes, std::uint64_t unpredictable_seed);

class dealer {
public:
    dealer(const game_modes& modes, random_generator& generator)
        : random_mode_{modes.mod_random}, generator_{generator} {}

    /// Puts a letter into every empty cell: the first deal, a refill, or the holes of a resumed board.
    /// Returns the cells filled, in the order dealt; the board tells which of them came black.
    std::vector<cell> fill_board(game_state& game, const language_tables& tables);

    /// The letter for a redeal. It ignores the vowels on the board, and lets the cursor run past the sequence's end.
    char redeal_letter(game_state& game, const language_tables& tables);

private:
    piece deal_piece(game_state& game, const language_tables& tables);
    char letter_at(int cursor, const language_tables& tables);
    char set_random_letter(const language_tables& tables);

    bool random_mode_;
    random_generator& generator_;
};

} // namespace briskamot

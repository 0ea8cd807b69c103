/*
 * Fills the empty cells of a board and hands out letters for redeals, both through one cursor,
 * `v_nb_letter`, kept in the game state. A letter comes from the fixed sequence at that cursor, or
 * from a weighted draw in random mode, past the sequence's end, or when the board is short of
 * variety. The cursor moves on in each case, so drawn letters use up places in the sequence too.
 */
#include "board/rules/deal.h"

#include <algorithm>
#include <cmath>

namespace briskamot {
namespace {

constexpr int black_letter_interval = 20;

/// Past the first boardful, chance takes over while the board has hardly any vowel, or hardly anything else.
bool needs_steering(const game_state& game) {
    const int vowels = count_vowels(game.board);
    return game.v_nb_letter > cell_count && (vowels <= 1 || vowels >= cell_count - 1);
}

} // namespace

char letter_of_roll(int roll, const letter_table& cumulative_weights) {
    // Picks the first weight that is not below the roll: with weights 8, 10 and 13, roll 8 gives A
    // and roll 9 gives B. The weights must ascend and reach 100, or a high roll would land past
    // the table.
    const auto weight = std::ranges::lower_bound(cumulative_weights, roll);
    return get_letter_from_indice(static_cast<int>(weight - cumulative_weights.begin()));
}

random_generator generator_for_level(int level, const game_modes& modes, std::uint64_t unpredictable_seed) {
    return random_generator{modes.mod_random ? unpredictable_seed : static_cast<std::uint64_t>(level - 1)};
}

std::vector<cell> dealer::fill_board(game_state& game, const language_tables& tables) {
    std::vector<cell> filled;
    for (const cell at : all_cells) {
        if (!game.board[at].is_empty()) continue;
        game.board[at] = deal_piece(game, tables);
        filled.push_back(at);
    }
    return filled;
}

char dealer::redeal_letter(game_state& game, const language_tables& tables) {
    return letter_at(game.v_nb_letter++, tables);
}

piece dealer::deal_piece(game_state& game, const language_tables& tables) {
    const char letter = needs_steering(game) ? set_random_letter(tables) : letter_at(game.v_nb_letter, tables);
    // A redeal may have left the cursor past the end; the letter above is then drawn, and the
    // cursor starts again at 0.
    if (++game.v_nb_letter >= std::ssize(tables.g_list_letters)) game.v_nb_letter = 0;
    // Goes by the cursor already moved on: the piece that takes it from 19 to 20 comes black, and
    // so does the one that wraps it to 0.
    const bool black = game.v_nb_letter % black_letter_interval == 0 && game.v_shots_current > 1;
    return {letter, black};
}

char dealer::letter_at(int cursor, const language_tables& tables) {
    if (random_mode_ || cursor >= std::ssize(tables.g_list_letters)) return set_random_letter(tables);
    return tables.g_list_letters[cursor];
}

char dealer::set_random_letter(const language_tables& tables) {
    return letter_of_roll(static_cast<int>(std::lround(generator_.real(0, 100))), tables.g_list_letters_weight);
}

} // namespace briskamot

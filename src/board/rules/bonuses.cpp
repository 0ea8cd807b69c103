/*
 * Changes the game state in place for each bonus and clears the flag of the one used. can_undo_to
 * must have accepted the earlier state before bonus_undo copies from it.
 */
#include "board/rules/bonuses.h"

namespace briskamot {

void bonus_randomize(game_state& game, dealer& deck, const language_tables& tables) {
    game.v_bonus_randomize = false;
    // Only v_letter is written, so v_unswapable survives; pieces that are not letters are passed
    // over.
    for (const cell at : all_cells)
        if (game.board[at].is_letter()) game.board[at].v_letter = deck.redeal_letter(game, tables);
}

void bonus_noblack(game_state& game) {
    game.v_bonus_noblack = false;
    for (piece& tile : game.board) tile.v_unswapable = false;
}

bool can_undo_to(const game_state& game, const game_state& before) {
    return before.level == game.level && before.multiplayer == game.multiplayer && is_full(before.board);
}

void bonus_undo(game_state& game, const game_state& before) {
    game.v_bonus_undo = false;
    // Fields are copied one by one because taking over the whole state would also bring back the
    // flags of used bonuses.
    game.v_player_current = before.v_player_current;
    game.v_shots_current = before.v_shots_current;
    game.clock = before.clock;
    game.v_nb_letter = before.v_nb_letter;
    game.v_score = before.v_score;
    game.board = before.board;
}

} // namespace briskamot

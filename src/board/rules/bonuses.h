// The three bonuses of a one-player game. Each marks itself used; the game is to be saved afterwards.
#pragma once

#include "board/rules/deal.h"
#include "board/rules/game_state.h"

namespace briskamot {

/// Gives every letter of the board a new face. Black letters stay black.
void bonus_randomize(game_state& game, dealer& deck, const language_tables& tables);

/// Repairs every black letter.
void bonus_noblack(game_state& game);

/// Whether `before`, read from `lastShotMap`, is a whole board of this game's level. The record that an earlier game
/// left there may not be; it gives way at the save that ends the first shot.
bool can_undo_to(const game_state& game, const game_state& before);

/// Brings back the board, the shots, the clock, the cursor and the score of a state that passed `can_undo_to`.
/// A bonus used since then stays used.
void bonus_undo(game_state& game, const game_state& before);

} // namespace briskamot

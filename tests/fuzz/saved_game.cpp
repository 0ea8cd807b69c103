// Fuzzes the saved game. Whatever is taken for one can be played on, and saved again without loss.
#include "board/rules/bonuses.h"
#include "board/rules/pending_game.h"
#include "board/rules/scoring.h"
#include "fuzz/fuzz.h"

namespace briskamot {
namespace {

// Plays one turn on `game` itself: the words are looked up before their letters are destroyed,
// since the search needs the board as it was when the shot was made.
void play_a_shot(game_state& game, const game_modes& modes, const language_tables& tables) {
    const shot_result_table words = search_words(game.board, {0, 0}, {5, 5}, tables);
    count_shot(game, modes);
    destroy_found_letters(game.board, words);
    add_shot_points(game, score_shot(words).v_score_temp);
    // The rows are taken from the highest index that can fall down to 0, so each falls towards
    // rows that have already settled.
    for (int row = first_falling_row; row >= 0; --row) fall_row(game.board, row);
    if (game.is_multiplayer() && !is_last_turn(game)) time_out_turn(game);
}

// Takes the game by value, so that both calls in `fuzz` start from the same saved position. The
// tables are static and load once for all inputs.
void play_on(game_state game, const game_modes& modes) {
    static const language_tables tables = load_english_pack({configuration::g_titre, 50, 15});
    random_generator generator;
    dealer deck{modes, generator};
    const clock_kind kind = clock_kind_of(modes, game.multiplayer);

    deck.fill_board(game, tables);
    // Copied after the first fill, because the undo check at the end compares against a full
    // board.
    const game_state before = game;
    advance_clock(game.clock, kind);
    require(!clock_text(game.clock, kind).empty());
    play_a_shot(game, modes, tables);
    deck.fill_board(game, tables);
    bonus_randomize(game, deck, tables);
    require(is_full(game.board) && can_undo_to(game, before));
}

} // namespace

void fuzz(std::string_view input) {
    const auto saved = read_pending_game(input);
    if (!saved) return;
    const auto again = read_pending_game(pending_game_text(saved->game));
    require(again && again->game == saved->game);
    play_on(saved->game, {});
    play_on(saved->game, {.mod_timebased = true, .mod_random = true});
}

} // namespace briskamot

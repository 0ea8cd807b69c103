/*
 * Writes a game as JSON text and reads it back as a whole or not at all. One list of keys and
 * bounds serves both directions, through the function handed to it, so writing and reading cannot
 * drift apart. Reading has a fixed order: the counters, then the black boxes of the level just
 * read, then the saved grids, which are checked against those boxes.
 */
#include "board/rules/pending_game.h"

#include "board/rules/layouts.h"
#include "platform/json.h"

#include <algorithm>

namespace briskamot {
namespace {

constexpr int nothing = -1;                    ///< In a saved grid: an empty cell, or no black letter.
constexpr int largest_counter = 1'000'000'000; ///< Beyond any real game, and far from overflowing.
constexpr auto letters_key = "pendingBoard";
constexpr auto black_key = "pendingBoardBlack";

/// The one list of the record's numbers, for writing and for reading: each with its key and its bounds.
void for_each_number(auto& game, auto visit) {
    // Must stay ahead of the current player, whose upper bound uses the number of players just
    // read: 3 players allow 1 to 3, and the 0 of a one-player game allows 1 alone.
    visit("pendingMulti", game.multiplayer, 0, configuration::most_players);
    visit("pendingMultiCur", game.v_player_current, v_player_first, std::max(game.multiplayer, v_player_first));
    visit("pendingLevel", game.level, 1, configuration::level_count);
    visit("pendingShots", game.v_shots_current, 0, largest_counter);
    // 1800 itself is accepted, since the frame count does not start again once the time is up.
    visit("pendingTimeFrame", game.clock.v_chrono_frame, 0, clock_minute);
    visit("pendingTimeMin", game.clock.v_chrono_minute, 0, largest_counter);
    visit("pendingNbLetter", game.v_nb_letter, 0, largest_counter);
    visit("pendingScore", game.v_score, 0, largest_counter);
    // All the players' scores are written and required, in a one-player game too; the keys count
    // from 1.
    for (int player = 0; auto& score : game.v_player_score)
        visit("pendingScore" + std::to_string(++player), score, 0, largest_counter);
}

void for_each_bonus(auto& game, auto visit) {
    visit("pendingBonusRan", game.v_bonus_randomize);
    visit("pendingBonusNoB", game.v_bonus_noblack);
    visit("pendingBonusUnd", game.v_bonus_undo);
}

json saved_letter(piece tile) {
    return tile.is_empty() ? json(nothing) : json(std::string(1, tile.v_letter));
}

json saved_black_flag(piece tile) {
    return tile.v_unswapable ? 1 : nothing;
}

std::string grid_text(const board_grid& board, json (*saved)(piece)) {
    json columns;
    // Indexing turns the null value into an array and lengthens it as needed, so the cells may
    // come in any order. The column is the outer index.
    for (const cell at : all_cells) columns[at.column][at.row] = saved(board[at]);
    return columns.dump();
}

std::optional<int> read_number(const json& record, const std::string& key, int low, int high) {
    const auto number = record.contains(key) ? whole_number(record[key]) : std::nullopt;
    // Tested before the cast, so that a number too large for an int is refused and not cut short.
    if (!number || *number < low || *number > high) return std::nullopt;
    return static_cast<int>(*number);
}

bool read_counters(const json& record, game_state& game) {
    bool sound = true;
    const auto read = [&](const std::string& key, auto& field, int low, int high) {
        const auto number = read_number(record, key, low, high);
        // A bad number leaves the field as it was and reading goes on, so the caller must drop the
        // game when the result is false.
        if (number) field = *number;
        sound = sound && number;
    };
    for_each_number(game, read);
    for_each_bonus(game, [&](const char* key, bool& available) {
        // A record without the key leaves the bonus available; a key that is there must hold 0 or
        // 1.
        if (record.contains(key)) read(key, available, 0, 1);
    });
    // A one-player game is saved as 0, so 1 is refused although it lies within the bounds.
    return sound && game.multiplayer != 1;
}

bool has_six_entries(const json& value) {
    return value.is_array() && value.size() == board_size;
}

std::optional<json> read_grid(const json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_string()) return std::nullopt;
    json columns = parse_json(record[key].get<std::string>());
    // `read_board` indexes the grids without a check of its own, so their shape has to be certain
    // here.
    if (!has_six_entries(columns) || !std::ranges::all_of(columns, has_six_entries)) return std::nullopt;
    return columns;
}

std::optional<piece> read_piece(const json& letter, const json& black_flag) {
    const std::string text = letter.is_string() ? letter.get<std::string>() : "";
    const piece tile{text.empty() ? '\0' : text.front(), black_flag == 1};
    // The piece is saved again and compared with what was read, which refuses any other spelling:
    // "AB" would come back as "A", and a flag of 0 as -1.
    if (saved_letter(tile) != letter || saved_black_flag(tile) != black_flag) return std::nullopt;
    // Only a letter may be black; an empty cell or a box with the flag 1 is refused.
    const bool sound = tile.is_letter() ? get_letter_indice(tile.v_letter) >= 0 : !tile.v_unswapable;
    return sound ? std::optional{tile} : std::nullopt;
}

/// `board` comes with the level's black boxes, and the saved ones must be the same.
bool read_board(const json& record, board_grid& board) {
    const auto letters = read_grid(record, letters_key);
    const auto black_flags = read_grid(record, black_key);
    if (!letters || !black_flags) return false;
    for (const cell at : all_cells) {
        const auto tile = read_piece((*letters)[at.column][at.row], (*black_flags)[at.column][at.row]);
        // Compared before the cell is overwritten, while `board` still shows whether the level has
        // a box there.
        if (!tile || tile->is_block() != board[at].is_block()) return false;
        board[at] = *tile;
    }
    return true;
}

} // namespace

std::string pending_game_text(const game_state& game) {
    // The ordered type keeps the keys in the order in which they are written, where the plain one
    // would sort them.
    nlohmann::ordered_json record;
    // The trailing pack swallows the bounds, which writing does not need, and lets the bonuses,
    // which have none, use the same function.
    const auto write = [&](const std::string& key, int number, auto...) { record[key] = number; };
    for_each_number(game, write);
    for_each_bonus(game, write);
    record[letters_key] = grid_text(game.board, saved_letter);
    record[black_key] = grid_text(game.board, saved_black_flag);
    return record.dump();
}

std::optional<pending_game> read_pending_game(std::string_view text) {
    const json record = parse_json(text);
    pending_game saved;
    // The key must be known to exist before the lookup below, which on a constant record may not
    // name an absent one.
    if (!read_counters(record, saved.game) || !record.contains(letters_key)) return std::nullopt;
    saved.game.board = lay_level_blocks(saved.game.level);
    saved.has_board = record[letters_key] != "";
    if (saved.has_board && !read_board(record, saved.game.board)) return std::nullopt;
    return saved;
}

} // namespace briskamot

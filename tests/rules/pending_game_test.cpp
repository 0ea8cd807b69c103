/*
 * Checks that a game under way survives being written as text and read back, and that a damaged
 * record is refused as a whole. One sample game serves all the tests. They write it with
 * pending_game_text, change single keys or single cells of the resulting JSON, and pass it to
 * read_pending_game, which returns nothing when it refuses.
 */
#include "board/rules/pending_game.h"

#include "board/rules/layouts.h"
#include "support/board_pictures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace briskamot {
namespace {

using nlohmann::json;

// Chosen to exercise many fields at once: a black letter at column 0, row 1, a hole just below it,
// a spent bonus, and a cursor past the 1300 letters of the sequence.
const game_state game{.level = 2,
                      .multiplayer = 3,
                      .v_player_current = 3,
                      .v_shots_current = 7,
                      .clock = {1, 450},
                      .v_nb_letter = 1307,
                      .v_score = 9,
                      .v_player_score = {510, 20, 30, 40},
                      .v_bonus_noblack = false,
                      .board = board_of("/EKQW/ aFLRXC .GMSYD CHNTZE DIOUAF /JPVB/")};

/// A null in the patch takes its key out.
std::optional<pending_game> read_patched(const json& patch) {
    json record = json::parse(pending_game_text(game));
    record.merge_patch(patch);
    return read_pending_game(record.dump());
}

json cell_patch(const char* key, cell at, const json& value) {
    // A board is stored as a string that holds JSON of its own, so it is parsed twice here and
    // dumped again before it goes into the patch. Writing to row 6 makes the column one cell
    // longer.
    json grid = json::parse(json::parse(pending_game_text(game))[key].get<std::string>());
    grid[at.column][at.row] = value;
    return {{key, grid.dump()}};
}

TEST(pending_game, keeps_its_stored_form) {
    const std::string text = pending_game_text(game);
    // The boards are stored column by column: the first one reads box, A, hole, C, D, box. The
    // black A is stored as a plain "A", and its colour is the 1 at the same place in
    // pendingBoardBlack.
    EXPECT_THAT(text, testing::StartsWith(
                          R"({"pendingMulti":3,"pendingMultiCur":3,"pendingLevel":2,"pendingShots":7,)"
                          R"("pendingTimeFrame":450,"pendingTimeMin":1,"pendingNbLetter":1307,"pendingScore":9,)"
                          R"("pendingScore1":510,"pendingScore2":20,"pendingScore3":30,"pendingScore4":40,)"
                          R"("pendingBonusRan":1,"pendingBonusNoB":0,"pendingBonusUnd":1,)"
                          R"("pendingBoard":"[[\"/\",\"A\",-1,\"C\",\"D\",\"/\"],[\"E\",)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("pendingBoardBlack":"[[-1,1,-1,-1,-1,-1],[-1,)"));
}

TEST(pending_game, comes_back_whole_and_remembers_that_the_round_is_the_last) {
    const pending_game saved = read_pending_game(pending_game_text(game)).value();
    EXPECT_EQ(saved.game, game);
    EXPECT_TRUE(saved.has_board);
    // No key says so: it follows from the 510 points of the first player and from the third of
    // three players being on turn.
    EXPECT_TRUE(is_last_turn(saved.game));
}

TEST(pending_game, may_lack_its_bonuses_or_its_board) {
    // The sample has spent this bonus, so true can only come from the missing key.
    EXPECT_TRUE(read_patched({{"pendingBonusNoB", nullptr}}).value().game.v_bonus_noblack);

    // Both boards have to be empty together; an empty pendingBoardBlack alone is refused below.
    // The game then gets the bare layout of its level, while the cursor is kept.
    const pending_game saved = read_patched({{"pendingBoard", ""}, {"pendingBoardBlack", ""}}).value();
    EXPECT_FALSE(saved.has_board);
    EXPECT_EQ(saved.game.board, lay_level_blocks(2));
    EXPECT_EQ(saved.game.v_nb_letter, 1307);
}

TEST(pending_game, is_refused_for_any_flaw) {
    // Some values are wrong only beside the others. Level 3 exists, but the board has the boxes of
    // level 2. Player 3 cannot be on turn in a game for none. A box must stand exactly where the
    // layout has one, and neither a box nor a hole can be black.
    const json patches[] = {
        {{"pendingLevel", 0}},
        {{"pendingLevel", 11}},
        {{"pendingLevel", 3}},
        {{"pendingMulti", 1}, {"pendingMultiCur", 1}},
        {{"pendingMulti", 5}},
        {{"pendingMulti", 0}},
        {{"pendingMultiCur", 0}},
        {{"pendingMultiCur", 4}},
        {{"pendingShots", nullptr}},
        {{"pendingShots", "7"}},
        {{"pendingShots", 1.5}},
        {{"pendingTimeFrame", 1801}},
        {{"pendingTimeMin", -1}},
        {{"pendingNbLetter", -1}},
        {{"pendingScore4", 1e30}},
        {{"pendingBonusUnd", 2}},
        {{"pendingBoard", nullptr}},
        {{"pendingBoard", 5}},
        {{"pendingBoard", "[[],[],[],[],[],[]]"}},
        {{"pendingBoardBlack", ""}},
        cell_patch("pendingBoard", {2, 2}, "a"),
        cell_patch("pendingBoard", {2, 2}, "AB"),
        cell_patch("pendingBoard", {2, 2}, ""),
        cell_patch("pendingBoard", {2, 2}, 65),
        cell_patch("pendingBoard", {2, 2}, "/"),
        cell_patch("pendingBoard", {0, 0}, "A"),
        cell_patch("pendingBoard", {0, 6}, "A"),
        cell_patch("pendingBoardBlack", {0, 0}, 1),
        cell_patch("pendingBoardBlack", {0, 2}, 1),
        cell_patch("pendingBoardBlack", {2, 2}, "1"),
    };
    for (const json& patch : patches) EXPECT_FALSE(read_patched(patch)) << patch;
    // In turn: no JSON at all, JSON that is not an object, an object without keys, and one that is
    // cut short.
    for (const char* text : {"", "7", "[]", "{}", R"({"pendingMulti":0,)"})
        EXPECT_FALSE(read_pending_game(text)) << text;
}

} // namespace
} // namespace briskamot

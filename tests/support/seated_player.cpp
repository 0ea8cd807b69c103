/*
 * Seats a player at a chosen board by saving it as a pending game and resuming it through the real
 * dialogs. The account file has to be ready before the base class starts the program, so it is
 * prepared in the constructor's initialiser. The other methods read back what was saved, heard and
 * drawn.
 */
#include "support/seated_player.h"

#include <utility>

namespace briskamot {

device device_in(const game_modes& modes) {
    device made = device::with_account();
    made.files.change(account_file(1), {{"mod_turnbased", modes.mod_turnbased},
                                        {"mod_timebased", modes.mod_timebased},
                                        {"mod_beginner", modes.mod_beginner},
                                        {"mod_random", modes.mod_random}});
    return made;
}

namespace {

// A board equal to a default one counts as not given.
device holding(game_state game, device own) {
    if (game.board == board_grid{}) game.board = board_of(cat_board);
    store_saved_game(own, game);
    return own;
}

} // namespace

seated_player::seated_player(game_state game, device own) : player{holding(game, std::move(own))} {
    resume_saved_game();
    wait(12);
    if (game.is_multiplayer())
        take_turn();
    else if (game.v_shots_current > 0)
        click(ui_text::play);
    // Drops the sounds of sitting down, so a test hears only what it causes itself.
    heard();
}

void seated_player::resume_saved_game() {
    click(ui_text::yes);
    wait_for_deal();
}

void seated_player::take_turn() {
    click(ui_text::ok);
    wait_for_board();
}

// Reads the file and not the running game; value() throws if no readable game is stored.
game_state seated_player::saved() const {
    return read_pending_game(account().text("pendingMap").value()).value().game;
}

// Takes the whole list and leaves it empty. Music is dropped from the result and can't be asked
// for later.
std::vector<sound_id> seated_player::heard() {
    auto played = std::exchange(machine.audio.played, {});
    std::erase_if(played, is_music);
    return played;
}

std::vector<point> seated_player::places_of(sprite image, rgb tint) const {
    std::vector<point> places;
    for (const draw_command& command : screen())
        if (const auto* drawn = std::get_if<sprite_draw>(&command);
            drawn && drawn->image == image && drawn->tint == tint)
            places.push_back(drawn->at);
    return places;
}

std::vector<std::string> seated_player::report() const {
    // Only the point where a text is placed is tested, not its full extent.
    constexpr rect beside_the_board{0, 190, 560, 700};
    std::vector<std::string> rows;
    for (const draw_command& command : screen())
        if (const auto* drawn = std::get_if<text_draw>(&command); drawn && beside_the_board.contains(drawn->at))
            rows.push_back(drawn->text);
    return rows;
}

} // namespace briskamot

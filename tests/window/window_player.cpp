/*
 * Drives the game process with a simulated mouse and keyboard, one step behind a headless twin.
 * Each gesture waits until the window matches the twin pixel by pixel, is made on the twin, and is
 * then repeated in the window. The twin's picture is painted here from its draw list, with the
 * fonts it also measures text with. Saved data is read straight from the game's folder.
 */
#include "window_player.h"

#include "board/board_geometry.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/repaint.h"

#include <fmt/format.h>

#include <csignal>

namespace briskamot {

using namespace back_end;
using namespace std::chrono_literals;

namespace {

constexpr int board_top = static_cast<int>(cells_area.top);

/// The title never stops rocking, nor the clock running, and both are higher than the board.
constexpr SDL_Rect calm_area{0, board_top, screen_width, screen_height - board_top};

/// Between the clock and the tiles, where arrows mark the columns of a swap.
constexpr SDL_Rect arrows_area{static_cast<int>(cells_area.left), board_top - 24, static_cast<int>(board_side), 10};

device like_a_desktop(std::shared_ptr<const font_metrics> fonts) {
    device made{.fonts = std::move(fonts)};
    made.http.server = real_server();
    return made;
}

std::string last_word_of(const std::string& line) {
    // Without a space, rfind gives npos, and adding 1 wraps to 0, so the whole line is returned.
    return line.substr(line.rfind(' ') + 1);
}

} // namespace

// The order of the members matters. Port 0 lets the system choose a free port, so the address is
// known only from the server's first line, and reading it also waits for the server to be up. The
// fonts must exist before the studio and the twin that use them.
window_player::window_player()
    : server_{BRISKAMOT_SERVER_PROGRAM, {"--port", "0", "--database", folder_.path / "scores.db"}},
      server_url_{last_word_of(server_.next_line())},
      fonts_{std::make_shared<lettering>(assets_folder() / "fonts")},
      studio_{assets_folder() / "art", *fonts_, viewport{{screen_width, screen_height}}},
      twin_{like_a_desktop(fonts_)} {
    start();
}

/// It is given a sound card that is not there, so that it stays silent on a machine that has one.
void window_player::start() {
    put_mouse_aside();
    game_.emplace(BRISKAMOT_GAME_PROGRAM, std::vector<std::string>{},
                  std::vector<std::string>{display_.variable(), "XDG_DATA_HOME=" + folder_.path.string(),
                                           "BRISKAMOT_SERVER_URL=" + server_url_, "LANG=C",
                                           "LANGUAGE=", "SDL_AUDIODRIVER=alsa", "AUDIODEV=missing"});
}

std::string window_player::kill() {
    // SIGKILL cannot be caught, so the game has no chance to save on its way out. What is on the
    // disk was written before.
    game_->exit_code(SIGKILL);
    return game_->last_words();
}

void window_player::start_again() {
    // Both sides restart, or the twin would go on from a screen the window no longer shows.
    twin_.restart_program();
    start();
}

void window_player::click(const std::string& label) {
    twin_.wait_until([&] { return twin_.can_click(label); }, label);
    wait_for_same_screen();
    twin_.click(label);
    // The twin has just clicked, so its pointer gives the place of the button for the real mouse.
    move_mouse(twin_.ui().scene.pointer().at);
    display_.input({"click", "1"});
    // Both pointers go back to the same spot, so that neither picture shows a button under the
    // mouse.
    put_mouse_aside();
}

void window_player::type(const std::string& text) {
    wait_for_same_screen();
    twin_.type(text);
    display_.input({"type", text});
}

void window_player::play(const swap_move& move) {
    wait_for_same_screen();
    twin_.drag(move.from, move.to);
    move_mouse(centre_of(move.from));
    display_.input({"mousedown", "1"});
    move_mouse(centre_of(move.to));
    // Matching arrows prove that the window has taken in both ends of the drag before the button
    // is let go.
    wait_for_same(arrows_area);

    const auto saved_game = [](const key_value_map& record) {
        return std::string{record.text("pendingMap").value_or("")};
    };
    // This must be read before the real release, or a quick save could go unnoticed. With no game
    // saved yet it is empty, so a first save counts as a change too.
    const std::string before = saved_game(account());
    twin_.release_at(centre_of(move.to));
    twin_.wait_until([&] { return twin_.game().phase() == game_phase::open; }, "the shot's end");
    display_.input({"mouseup", "1"});
    put_mouse_aside();
    wait_until([&] { return saved_game(account()) != before; }, "the saved game");
}

key_value_map window_player::account() const {
    const disk_files files{folder_.path / "briskamot"};
    // The file is read afresh at each call, and value() throws if it is missing or unreadable.
    return key_value_map::from_protected_text(files.read(account_file(1)).value()).value();
}

void window_player::move_mouse(point to) const {
    display_.input({"mousemove", std::to_string(rounded(to.x)), std::to_string(rounded(to.y))});
}

void window_player::put_mouse_aside() {
    twin_.move_to({});
    move_mouse({});
}

void window_player::wait_for_same_screen() {
    constexpr int longest_animation = 150;
    // The twin runs these frames first and then stands still, so the window has a fixed picture to
    // catch up with.
    twin_.wait(longest_animation);
    wait_for_same(calm_area);
}

window_player::pixels window_player::twin_pixels(SDL_Rect area) {
    const owned_surface surface = blank_surface({screen_width, screen_height});
    repaint(*surface, area, studio_.stamps_for(twin_.screen()));
    pixels painted;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (const pixel value : row_of(*surface, y).subspan(area.x, area.w)) painted.push_back(value & 0xFFFFFF);
    return painted;
}

void window_player::wait_for_same(SDL_Rect area) {
    // Painted once, as the twin does not move while the window is polled.
    const pixels expected = twin_pixels(area);
    wait_until([&] { return display_.pixels(area.x, area.y, area.w, area.h) == expected; },
               fmt::format("the window to show {}", fmt::join(twin_.texts(), " | ")));
}

/// The clock serves only to give up.
void window_player::wait_until(const std::function<bool()>& condition, const std::string& what) {
    const auto too_late = std::chrono::steady_clock::now() + 2min;
    // The condition is tried before the two reasons to give up, so it still succeeds if the game
    // has just ended. Giving up kills the game, which is how its output gets into the message.
    for (; !condition(); std::this_thread::sleep_for(50ms))
        if (game_->has_ended() || std::chrono::steady_clock::now() > too_late)
            throw std::runtime_error{fmt::format("Waited in vain for {}. The game printed: {}", what, kill())};
}

} // namespace briskamot

// Someone who plays the real program in a real window, with the real server behind it.
//
// A headless twin makes the same gestures. It knows where the buttons are, and what the window has to show before the
// next gesture may be made, so nothing here depends on how fast the machine is.
#pragma once

#include "platform/desktop/studio.h"
#include "rig/scratch_folder.h"
#include "rig/virtual_display.h"
#include "support/player.h"

namespace briskamot {

class window_player {
public:
    /// Starts the game on an empty data folder.
    window_player();

    void click(const std::string& label);
    void click(ui_text index) { click(twin_.text(index)); }
    void type(const std::string& text);

    /// Returns once the shot is in the saved game.
    void play(const swap_move& move);

    /// Returns what the game has printed.
    std::string kill();
    void start_again();

    /// Waits until the window shows what the twin sees, once that has come to rest.
    void wait_for_same_screen();

    /// As it stands on the disk.
    key_value_map account() const;

    const player& twin() const { return twin_; }

private:
    using pixels = std::vector<std::uint32_t>;

    void start();
    void move_mouse(point to) const;
    void put_mouse_aside();
    pixels twin_pixels(SDL_Rect area);
    void wait_for_same(SDL_Rect area);
    void wait_until(const std::function<bool()>& condition, const std::string& what);

    scratch_folder folder_;
    virtual_display display_;
    child_process server_;
    std::string server_url_;
    std::optional<child_process> game_;

    std::shared_ptr<const back_end::lettering> fonts_;
    back_end::studio studio_;
    player twin_;
};

} // namespace briskamot

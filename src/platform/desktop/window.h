// The game's window: it shows draw lists, and tells what the player does in it.
#pragma once

#include "platform/desktop/input_reader.h"
#include "platform/desktop/presenter.h"
#include "platform/desktop/studio.h"

#include <optional>

namespace briskamot::back_end {

class window {
public:
    window(std::filesystem::path art_folder, const lettering& fonts);

    bool is_open() const { return open_; }
    void close() { open_ = false; }
    void set_fullscreen(bool on);

    frame_input poll();
    void show(const draw_list& list);

private:
    /// SDL's link to the display.
    struct display {
        display();
        display(const display&) = delete;
        ~display() { SDL_Quit(); }
    };

    std::filesystem::path art_folder_;
    const lettering& fonts_;
    std::optional<display> display_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<presenter> presenter_;
    std::optional<studio> studio_;
    input_reader input_;
    draw_list shown_;
    bool wiped_ = true; ///< What was shown may no longer be there.
    bool open_ = true;
};

} // namespace briskamot::back_end

// Someone who plays the whole program on a headless device: reads the screen, clicks, drags and types.
// Whatever it waits for in vain, it throws, with the texts that are on the screen.
#pragma once

#include "app/program.h"
#include "support/device.h"

namespace briskamot {

struct swap_move {
    cell from;
    cell to;
    int points = 0;
};

class player {
public:
    /// The program is started, and the splash is up.
    explicit player(device own = {});

    /// Without any chance to save, as when it is killed.
    void restart_program();

    void run_frame(const frame_input& input = {});
    void wait(int frames);

    /// Returns how many frames it took.
    int wait_until(const std::function<bool()>& condition, const std::string& what, int most_frames = 600);
    int wait_for(const std::string& text, int most_frames = 600);
    int wait_for(ui_text index, int most_frames = 600) { return wait_for(text(index), most_frames); }

    const draw_list& screen() const { return screen_; }
    std::vector<std::string> texts() const;

    /// The front-most text that reads exactly so.
    const text_draw* find(const std::string& text) const;
    const sprite_draw* find(sprite image) const;
    bool sees(const std::string& text) const { return find(text) != nullptr; }
    bool sees(ui_text index) const { return sees(text(index)); }
    bool sees(sprite image) const { return find(image) != nullptr; }

    /// Whether a click on the label or the icon would fire a button now.
    bool can_click(const std::string& label) const { return enabled_at(place_of(label)); }
    bool can_click(ui_text index) const { return can_click(text(index)); }
    bool can_click(sprite icon) const { return enabled_at(place_of(icon)); }

    // These three wait until that is so. Every gesture takes one frame.
    void click(const std::string& label);
    void click(ui_text index) { click(text(index)); }
    void click(sprite icon);
    void click_at(point at);
    void tick_box(ui_text label);
    void move_to(point at) { run_frame({{pointer_event{pointer_event::kind::move, at}}}); }
    void press_at(point at) { run_frame({{pointer_event{pointer_event::kind::press, at}}}); }
    void release_at(point at) { run_frame({{pointer_event{pointer_event::kind::release, at}}}); }
    void type(std::string_view text);
    void hit(key which) { run_frame({{key_event{which}, key_event{.which = which, .released = true}}}); }

    void wait_for_main_menu();

    /// From the splash or the main menu, until the board is dealt.
    void start_level(int level, int players = 0);
    void wait_for_deal();

    /// Until a letter can be picked up.
    void wait_for_board();

    /// Picks a letter up and drags it onto another, without letting go.
    void drag(cell from, cell to);

    /// Returns in the frame of the release.
    void swap(cell from, cell to);

    /// Every swap that the board allows, with what it would score.
    std::vector<swap_move> possible_swaps() const;
    swap_move best_swap() const;
    swap_move worst_swap() const;

    /// Swaps, and waits until the shot has been resolved or needs a button pressed.
    void play(const swap_move& move);

    // For checking, not for playing.
    ui_context& ui() const { return program_->ui(); }
    o_manager_game& game() const;
    const game_state& state() const { return game().state(); }
    const std::string& text(ui_text index) const { return ui().text(index); }
    key_value_map account(int slot = 1) const { return machine.files.map(account_file(slot)); }

    device machine;
    std::function<void(const frame_input&)> after_frame;

private:
    std::optional<point> place_of(const std::string& label) const;
    std::optional<point> place_of(sprite icon) const;
    bool enabled_at(std::optional<point> at) const;

    std::unique_ptr<program> program_;
    std::reference_wrapper<const draw_list> screen_;
};

/// Puts a game into the account of slot 1, as the menu would offer to resume it.
void store_saved_game(device& machine, const game_state& game);

} // namespace briskamot

// The player's hand: a press picks a letter up, dragging swaps it with another, and the release plays or undoes that.
#pragma once

#include "board/pending_shot.h"

namespace briskamot {

struct held_letter {
    cell start; ///< Where it was picked up, and where its target now stands.
    cell at;    ///< Where it stands.

    bool swapped() const { return at != start; }
};

class shot_input {
public:
    shot_input(instance& owner, ui_context& context, board_tiles& tiles, pending_shot& shot);

    struct outcome {
        bool picked_up = false;
        bool played = false;
    };

    /// One frame's input. The board must be full.
    outcome follow_pointer(const pointer_state& pointer);

    /// Undoes the swap of a letter that is held and puts it down, as when the turn's time runs out.
    void put_back();

    const std::optional<held_letter>& held() const { return held_; }

    /// For a few frames after a letter has been handled, no other can be picked up and no bonus used.
    bool selection_lock() const { return unlock_selection_.armed(); }

private:
    bool press(point at);
    void hold(point at);
    bool release(point at);
    void move_held_letter(cell to);
    void swap_back();
    void put_down(sound_id sound);
    void lock_selection() { unlock_selection_.arm(7); }
    std::optional<cell> letter_under(point at) const;

    ui_context& ui;
    board_tiles& tiles_;
    pending_shot& shot_;
    std::optional<held_letter> held_;
    bool back_sound_wanted_ = false;
    frame_timer unlock_selection_;
};

} // namespace briskamot

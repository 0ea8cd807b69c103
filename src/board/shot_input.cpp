/*
 * Turns each frame's pointer state into picking up, dragging and dropping one letter. A press
 * fills `held_`, and the drag, the release and `put_back` work from its two cells. Swaps are made
 * on the tiles at once, so a drop that does not count has to swap them back. `put_down` ends every
 * hold and starts the lock that delays the next press.
 */
#include "board/shot_input.h"

#include "board/board_geometry.h"

namespace briskamot {
namespace {

sound_id sound_of(const shot_result_table& words) {
    return words.empty() ? sound_id::drop : sound_id::words_found;
}

} // namespace

shot_input::shot_input(instance& owner, ui_context& context, board_tiles& tiles, pending_shot& shot)
    : ui{context}, tiles_{tiles}, shot_{shot}, unlock_selection_{owner, [] {}} {}

shot_input::outcome shot_input::follow_pointer(const pointer_state& pointer) {
    // A letter that goes home asks for the refusal sound through this flag, so several moves in
    // one frame make one sound at most, and the last of them decides.
    back_sound_wanted_ = false;
    outcome result;
    if (pointer.pressed_at) result.picked_up = press(*pointer.pressed_at);
    if (held_ && (pointer.down || pointer.pressed_at)) hold(pointer.at);
    if (pointer.released_at) result.played = release(*pointer.released_at);
    if (back_sound_wanted_) ui.sounds.launch_sound(sound_id::refusal);
    return result;
}

std::optional<cell> shot_input::letter_under(point at) const {
    const auto under = cell_at(at);
    return under && tiles_.letter_in(*under) ? under : std::nullopt;
}

bool shot_input::press(point at) {
    const auto under = letter_under(at);
    if (held_ || selection_lock() || !under || !tiles_.letter_in(*under)->can_be_swapped()) return false;
    held_ = {*under, *under};
    tiles_.tell_all(&o_item_letter::mark_swap_candidate);
    tiles_.letter_in(*under)->pick_up_letter();
    ui.sounds.launch_sound(sound_id::pick);
    shot_.clear_shot_results();
    lock_selection();
    return true;
}

void shot_input::hold(point at) {
    if (tiles_.letter_in(held_->at)->v_swaping()) return;
    if (!board_area.contains(at)) return swap_back();

    const auto under = letter_under(at);
    if (!under) return;
    if (*under != held_->at) {
        if (tiles_.letter_in(*under)->can_be_swapped()) move_held_letter(*under);
    } else if (held_->swapped() && !tiles_.letter_in(held_->start)->v_swaping()) {
        // The words are looked for once both tiles have come to rest: the held one was tested
        // above, its target just now.
        shot_.search_words(held_->at, held_->start);
    }
}

/// Whatever was swapped goes home first, so the board is never more than one swap away from where it began.
void shot_input::move_held_letter(cell to) {
    // With start A, present place B and new place C, the tiles of A and B are swapped back, then
    // those of A and C. When C is A, the second swap falls away.
    if (held_->swapped()) {
        tiles_.letter_in(held_->start)->set_targeted(false);
        tiles_.swap(held_->start, held_->at);
    }
    held_->at = to;
    if (held_->swapped()) {
        tiles_.swap(held_->start, to);
        tiles_.letter_in(held_->start)->set_targeted(true);
    }
    back_sound_wanted_ = !held_->swapped();
    shot_.clear_shot_results();
    lock_selection();
}

void shot_input::swap_back() {
    if (held_->swapped()) move_held_letter(held_->start);
}

bool shot_input::release(point at) {
    if (!held_) {
        if (!dynamic_cast<push_button*>(ui.scene.instance_at(at))) shot_.clear_shot_results();
        return false;
    }
    const auto under = letter_under(at);
    // Letting go anywhere in the held letter's row or column is enough to play.
    const bool in_line = under && (under->column == held_->at.column || under->row == held_->at.row);
    if (!in_line || !held_->swapped()) {
        swap_back();
        put_down(sound_id::drop);
        return false;
    }
    // The release can come before the tiles rest, when `hold` has not searched yet.
    shot_.search_words(held_->at, held_->start);
    shot_.reveal();
    tiles_.letter_in(held_->start)->set_targeted(false);
    put_down(sound_of(shot_.words()));
    return true;
}

void shot_input::put_back() {
    if (!held_) return;
    // Chosen before `swap_back`, whose move clears the shot results.
    const sound_id sound = sound_of(shot_.words());
    swap_back();
    put_down(sound);
}

void shot_input::put_down(sound_id sound) {
    tiles_.letter_in(held_->at)->put_down_letter();
    tiles_.tell_all(&o_item_letter::unmark_swap_candidate);
    ui.sounds.launch_sound(sound);
    held_.reset();
    lock_selection();
}

} // namespace briskamot

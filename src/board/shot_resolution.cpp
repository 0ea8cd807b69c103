// From the release at frame R of a shot that scores: its letters pulse from R + 5, the points count at R + 40, the rows
// fall from R + 45, the board is refilled at R + 59, and play resumes at R + 61. The chain runs on under any dialog.
#include "board/game_manager.h"

namespace briskamot {
namespace {

constexpr int short_wait = 5;
constexpr int destruction_frames = 35;
constexpr int landing_frames = 10;

} // namespace

void o_manager_game::play_shot() {
    phase_ = game_phase::resolving;
    ui.state.stop_play();
    // The shot is counted before its score is looked at, so one that makes nothing is counted too.
    warn(count_shot(game_, modes_));
    resolve_timer_.arm(short_wait);
}

void o_manager_game::resolve_shot() {
    tiles_.destroy(shot_.words());
    if (shot_.score().v_score_temp > 0) return comment_timer_.arm(destruction_frames);
    // No fall starts here in multiplayer: `begin_turn` starts it for the next player.
    if (game_.is_multiplayer()) return end_turn(pass_turn);
    // The 35 + 5 frames equal the two waits of a shot that scores, so the rows fall at R + 45 here
    // too.
    if (!shot_.words().empty()) return start_fall(destruction_frames + short_wait); // Black letters alone.
    if (is_out_of_shots(game_, modes_)) return finish_game();
    resume_timer_.arm(short_wait);
}

void o_manager_game::add_and_comment_shot() {
    const shot_score score = shot_.score();
    add_shot_points(game_, score.v_score_temp);
    shot_.report.add_comment(score);
    if (!game_.is_multiplayer()) {
        records_.record_shot(game_, score);
        start_fall(short_wait);
    } else if (is_last_turn(game_)) {
        end_turn(pass_turn);
    } else {
        // The comment has taken its row by now, so the button gets the place after it.
        scene().create<o_but_nextplayer>(ui, *this, shot_.report.next_place());
    }
}

void o_manager_game::start_fall(int delay) {
    v_stage = first_falling_row;
    fall_timer_.arm(delay);
}

void o_manager_game::fall_next_row() {
    // Stage 0 is still a row: it falls at R + 49, the stage becomes -1, and the landing wait leads
    // to the refill at R + 59.
    tiles_.fall(v_stage--);
    if (v_stage >= 0)
        fall_timer_.arm(1);
    else
        refill_timer_.arm(landing_frames);
}

void o_manager_game::refill_after_fall() {
    if (is_out_of_shots(game_, modes_))
        finish_game();
    else
        resume_timer_.arm(2);
    fill_board();
}

void o_manager_game::fill_board() {
    // Taken before the deal, so that black letters already on the board do not call up their
    // tutorial.
    const int black_before = count_black_letters(game_.board);
    dealer_.fill_board(game_, ui.language);
    tiles_.show_new_letters();
    refresh_bonus(bonus::noblack);
    // On the way to `resume_play` the phase is still `resolving`, so `can_use` checks the latest
    // record, which the coming save will turn into the previous one.
    refresh_bonus(bonus::undo);

    if (count_black_letters(game_.board) > black_before) show_tutorial_if_due(tutorial_step::black_letters);
    if (game_.v_shots_current > 0)
        show_tutorial_if_due(tutorial_step::definition);
    else if (!game_.is_multiplayer())
        save_pending_game();
}

void o_manager_game::resume_play() {
    resume();
    phase_ = game_phase::open;
    save_pending_game();
}

void o_manager_game::end_turn(void (*pass)(game_state&)) {
    if (is_last_turn(game_)) {
        phase_ = game_phase::finished;
        return dialogs_.show_multiplayer_winner();
    }
    pass(game_);
    announce_turn();
}

void o_manager_game::turn_change() {
    end_turn(pass_turn);
}

void o_manager_game::announce_turn() {
    phase_ = game_phase::announcing;
    dialogs_.announce_next_player();
}

void o_manager_game::begin_turn() {
    dialogs_.close_flow_dialogs();
    phase_ = game_phase::resolving;
    // The gaps of the last player's shot are still open, so a turn begins with the usual fall,
    // refill and `resume_play`.
    start_fall(1);
}

} // namespace briskamot

// A player who does anything at any moment, but mostly something that leads on. One seed gives one run.
#pragma once

#include "app/invariants.h"
#include "app/random_world.h"

#include <deque>

namespace briskamot {

class random_player {
public:
    explicit random_player(std::uint64_t seed) : luck_{seed} {}

    /// Throws if the frame breaks an invariant.
    void play_frame();

    const player& seen() const { return player_; }

private:
    void restart_program();
    void plan_gesture();
    void plan_progress();
    void plan_mischief();
    void plan_click(point at);
    void plan_drag(point from, point to);
    void plan_name();
    void plan_key(key which, char32_t typed = 0);
    void plan_shot();
    void plan_rest(int most_frames);
    void plan(const input_event& event);
    point anywhere();

    dice luck_;

    // The temper of this run.
    const int slowness_ = luck_.pick({1, 4, 12});
    const int good_manners_ = luck_.pick({2, 5, 20});
    const int frames_between_kills_ = luck_.pick({500, 1000, 5000});
    const int login_seconds_ = luck_.pick({4, 20, 60});

    player player_{random_device(luck_)};
    invariants invariants_{player_};
    std::deque<frame_input> planned_;
    bool sits_out_the_wait_ = false;
};

} // namespace briskamot

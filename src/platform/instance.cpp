/*
 * Enlists timers with their owner as they are made, and stores due times as absolute frame
 * numbers.
 */
#include "platform/instance.h"

#include "platform/stage.h"

namespace briskamot {

frame_timer::frame_timer(instance& owner, std::function<void()> action)
    : scene_{owner.scene_}, action_{std::move(action)} {
    owner.timers_.push_back(this);
}

void frame_timer::arm(int frames) {
    due_ = scene_.frame() + frames;
}

} // namespace briskamot

/*
 * Runs the game in frames: queued input is dispatched to handlers, then timers, steps and end
 * steps run over the instances, the dead are erased and the rest are drawn. A handler may create
 * or destroy instances or ask for another room at nearly any moment. Dead instances therefore keep
 * their place in the list until the one erasure in run_frame, and room changes wait until a
 * handler has returned.
 */
#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace briskamot {

// On equal depth the younger instance wins, which matches the drawing order: what is seen on top
// is what gets the click. A place can be null while the constructor of its instance is still
// running.
instance* stage::instance_at(point at) const {
    instance* front = nullptr;
    for (const auto& each : instances_)
        if (each && each->alive() && (!front || each->depth <= front->depth) && each->covers(at)) front = each.get();
    return front;
}

void stage::open(room first, std::function<void(room)> furnish) {
    furnish_ = std::move(furnish);
    go_to(first);
    change_room();
}

template <class Handler>
void stage::for_each_instance(Handler handler) {
    // By index and up to the present count, because a handler may create instances.
    for (std::size_t index = 0, count = instances_.size(); index < count; ++index) {
        // An earlier handler may have destroyed this one. If the handler asked for a room, the old
        // room's remaining instances are dead before their turn, and the new ones lie beyond the
        // count until the next phase.
        if (instances_[index]->alive()) handler(*instances_[index]);
        change_room();
    }
}

// The returned list is overwritten by the next call.
const draw_list& stage::run_frame(const frame_input& input) {
    take_input(input);
    for_each_instance([this](instance& each) { fire_timers(each); });
    for_each_instance([](instance& each) { each.step(); });
    for_each_instance([](instance& each) { each.end_step(); });
    std::erase_if(instances_, [](const auto& each) { return !each->alive(); });
    draw();
    ++frame_;
    return drawn_;
}

void stage::take_input(const frame_input& input) {
    suspended_ = input.suspended;
    pointer_.pressed_at.reset();
    pointer_.released_at.reset();
    // Instances may have moved, appeared or died under a resting pointer since the last frame.
    update_hover();

    // What follows a release waits for the next frame, so a frame holds one click at most and loses none.
    waiting_input_.insert(waiting_input_.end(), input.events.begin(), input.events.end());
    while (!waiting_input_.empty() && !pointer_.released_at) {
        std::visit([this](const auto& event) { dispatch(event); }, waiting_input_.front());
        waiting_input_.pop_front();
    }
}

void stage::dispatch(const pointer_event& event) {
    pointer_.at = event.at;
    update_hover();
    switch (event.what) {
    case pointer_event::kind::move: break;
    case pointer_event::kind::press:
        pointer_.down = true;
        pointer_.pressed_at = event.at;
        pressed_ = hovered_;
        if (pressed_) pressed_->on_press();
        break;
    case pointer_event::kind::release:
        pointer_.down = false;
        pointer_.released_at = event.at;
        // The drag ends for the instance that was pressed, wherever the pointer is now; the
        // release goes to the one under it. An instance that is both hears on_drag_end first.
        if (const auto dragged = std::exchange(pressed_, {})) dragged->on_drag_end();
        if (hovered_) hovered_->on_release();
        break;
    case pointer_event::kind::right_release: for_each_instance([](instance& each) { each.on_right_release(); }); break;
    }
    change_room();
}

void stage::dispatch(const key_event& event) {
    for_each_instance([&](instance& each) { each.on_key(event); });
}

void stage::update_hover() {
    instance* under = instance_at(pointer_.at);
    if (under == hovered_.get()) return;
    if (hovered_) hovered_->on_pointer_leave();
    hovered_ = under ? handle{*under} : handle<instance>{};
    if (under) under->on_pointer_enter();
}

void stage::fire_timers(instance& owner) {
    for (frame_timer* timer : owner.timers_) {
        if (!timer->due_ || *timer->due_ > frame_ || !owner.alive()) continue;
        // Cleared before the action runs, so that the action can set the same timer again.
        timer->due_.reset();
        timer->action_();
        change_room();
    }
}

void stage::change_room() {
    // Furnishing a room may itself ask for another. The request is cleared first, so that a new
    // one is not lost.
    while (next_room_) {
        room_ = *next_room_;
        next_room_.reset();
        for (const auto& each : instances_)
            if (each->lifetime_ == lifetime::room) each->destroy();
        furnish_(room_);
    }
}

void stage::draw() {
    back_to_front_.clear();
    for (const auto& each : instances_) back_to_front_.push_back(each.get());
    std::ranges::stable_sort(back_to_front_, std::greater{}, &instance::depth);
    drawn_.clear();
    for (const instance* each : back_to_front_) each->draw(drawn_);
}

} // namespace briskamot

// The engine: it owns the instances and runs the frames. One frame is input, timers, step, end step, draw.
#pragma once

#include "platform/instance.h"
#include "platform/random.h"

#include <deque>

namespace briskamot {

enum class room { room_logo, room_menu, room_game };

/// The pointer and its left button, as they stand after this frame's input.
struct pointer_state {
    point at;
    bool down = false;
    std::optional<point> pressed_at;
    std::optional<point> released_at;
};

class stage {
public:
    /// The instance takes part from the next phase of the frame on.
    template <class Instance, class... Arguments>
    Instance& create(Arguments&&... arguments) {
        // Its place is kept first, so that it is older than whatever its constructor creates.
        const std::size_t place = instances_.size();
        instances_.emplace_back();
        auto created = std::make_unique<Instance>(std::forward<Arguments>(arguments)...);
        Instance& result = *created;
        instances_[place] = std::move(created);
        return result;
    }

    /// The live instances of a class and of its kinds, oldest first.
    template <class Kind>
    std::vector<Kind*> all() const {
        std::vector<Kind*> found;
        for (const auto& each : instances_)
            if (auto* match = dynamic_cast<Kind*>(each.get()); match && each->alive()) found.push_back(match);
        return found;
    }

    /// The oldest of them, if there is one.
    template <class Kind>
    Kind* find() const {
        const auto found = all<Kind>();
        return found.empty() ? nullptr : found.front();
    }

    /// The front-most instance that covers a point.
    instance* instance_at(point at) const;

    /// `furnish` creates what stands in a room. The first room is entered at once.
    void open(room first, std::function<void(room)> furnish);

    /// Takes effect when the handler that asks has finished. The present room can be entered afresh.
    void go_to(room next) { next_room_ = next; }
    room current_room() const { return room_; }

    const draw_list& run_frame(const frame_input& input);

    std::int64_t frame() const { return frame_; }
    const pointer_state& pointer() const { return pointer_; }
    bool suspended() const { return suspended_; }

    random_generator random;        ///< For what the player gets: letters and music.
    random_generator visual_random; ///< For what is only seen, so that it never changes the deal.

private:
    template <class Handler>
    void for_each_instance(Handler handler);
    void take_input(const frame_input& input);
    void dispatch(const pointer_event& event);
    void dispatch(const key_event& event);
    void update_hover();
    void fire_timers(instance& owner);
    void change_room();
    void draw();

    std::vector<std::unique_ptr<instance>> instances_;
    std::function<void(room)> furnish_;
    room room_ = room::room_logo;
    std::optional<room> next_room_;
    std::int64_t frame_ = 0;

    std::deque<input_event> waiting_input_;
    pointer_state pointer_;
    handle<instance> hovered_;
    handle<instance> pressed_;
    bool suspended_ = false;

    std::vector<const instance*> back_to_front_;
    draw_list drawn_;
};

} // namespace briskamot

// The things that live on the stage, the handles by which they know each other, and their frame timers.
#pragma once

#include "platform/draw_list.h"
#include "platform/input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace briskamot {

class frame_timer;
class stage;

enum class lifetime { room, program };

/// Made by `stage::create`. The handlers are listed in the order in which a frame runs them.
class instance {
public:
    explicit instance(stage& scene, point at = {}, int drawing_depth = 0, lifetime span = lifetime::room)
        : position{at}, depth{drawing_depth}, scene_{scene}, lifetime_{span} {}
    virtual ~instance() { destroy(); }
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;

    /// No event and no look-up reaches it any more, but its memory lasts until the frame ends.
    void destroy() { *alive_ = false; }
    bool alive() const { return *alive_; }

    /// Of the instances that cover the pointer, the one in front gets its events.
    virtual bool covers(point /*at*/) const { return false; }

    point position;
    int depth; ///< Lower is nearer to the player. At one depth, the younger instance is in front.

protected:
    virtual void on_pointer_enter() {}
    virtual void on_pointer_leave() {}
    virtual void on_press() {}
    virtual void on_drag_end() {} ///< The press that began on it is over, wherever the pointer is.
    virtual void on_release() {}
    virtual void on_right_release() {} ///< Wherever the pointer is.
    virtual void on_key(const key_event& /*event*/) {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void draw(draw_list& /*list*/) const {}

    stage& scene() const { return scene_; }

private:
    friend class frame_timer;
    friend class stage;
    template <class>
    friend class handle;

    stage& scene_;
    lifetime lifetime_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<frame_timer*> timers_;
};

/// Refers to an instance for as long as that is alive, and to nothing afterwards.
template <class Instance>
class handle {
public:
    handle() = default;
    handle(Instance& target) : target_{&target}, alive_{target.instance::alive_} {}

    Instance* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    Instance* operator->() const { return get(); }
    Instance& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Instance* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A member of an instance, or of one of its members. Timers due in one frame fire in the order of their making.
class frame_timer {
public:
    frame_timer(instance& owner, std::function<void()> action);
    frame_timer(const frame_timer&) = delete;
    frame_timer& operator=(const frame_timer&) = delete;

    /// Fires that many frames after the present one; a count that is running starts again.
    void arm(int frames);
    bool armed() const { return due_.has_value(); }

private:
    friend class stage;

    const stage& scene_;
    std::function<void()> action_;
    std::optional<std::int64_t> due_;
};

} // namespace briskamot

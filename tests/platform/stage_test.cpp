/*
 * Fixes the order in which a stage runs its frame and hands out events. Probes write what reaches
 * them into a shared diary, and a test compares the diary of a frame with the expected sequence. A
 * probe can also be told to act inside a handler, which is how births, deaths and room changes in
 * the middle of a phase are tested. The order runs from input through timers, steps and end steps
 * to drawing.
 */
#include "platform/stage.h"

#include <gmock/gmock.h>

#include <utility>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum pointer_event::kind;
using diary = std::vector<std::string>;

/// Covers 100 pixels square, notes the events that it gets, and does as it is told on each.
struct probe : instance {
    probe(stage& scene, diary& shared, std::string own_name, int drawing_depth, lifetime span)
        : instance{scene, {100, 100}, drawing_depth, span}, notes{shared}, name{std::move(own_name)} {}

    // Writes first and reacts afterwards, so whatever a reaction notes comes later in the diary.
    // It is const because draw is, and can still write since the diary is held by reference.
    void note(const std::string& event) const {
        notes.push_back(name + ' ' + event);
        if (reactions.contains(event)) reactions.at(event)();
    }

    // The square is centred on the position, which starts at 100, 100 for every probe. They
    // therefore overlap, and the fixture's inside point hits all that have not been moved.
    bool covers(point at) const override { return rect::around(position, 100, 100).contains(at); }
    void on_pointer_enter() override { note("enter"); }
    void on_pointer_leave() override { note("leave"); }
    void on_press() override { note("press"); }
    void on_drag_end() override { note("drag end"); }
    void on_release() override { note("release"); }
    void on_right_release() override { note("right"); }
    void on_key(const key_event&) override { note("key"); }
    void step() override { note("step"); }
    void end_step() override { note("end step"); }
    void draw(draw_list&) const override { note("draw"); }

    diary& notes;
    std::string name;
    std::map<std::string, std::function<void()>> reactions;
    // Declared last, so that the members used by its callback exist before it does.
    frame_timer timer{*this, [this] { note("timer"); }};
};

struct stage_frame : testing::Test {
    probe& add(const std::string& name, int depth = 0, lifetime span = lifetime::room) {
        return scene.create<probe>(scene, notes, name, depth, span);
    }

    // Empties the diary as it returns it, so the next call yields only what has been noted since.
    diary run(const frame_input& input = {}) {
        scene.run_frame(input);
        return std::exchange(notes, {});
    }

    /// Without what every frame brings.
    diary events(const frame_input& input = {}) {
        diary noted = run(input);
        std::erase_if(noted, [](const std::string& note) { return note.ends_with("step") || note.ends_with("draw"); });
        return noted;
    }

    static constexpr point inside{100, 100};
    static constexpr point outside{500, 500};
    // Must stay before the stage: members are destroyed in reverse order, so the diary outlives
    // the probes that refer to it.
    diary notes;
    stage scene;
};

TEST_F(stage_frame, runs_each_phase_from_the_oldest_instance_and_draws_from_the_deepest) {
    add("a").timer.arm(0);
    // The greater depth is drawn first, behind the others, but does not change b's turn in the
    // earlier phases. At equal depth the older a is drawn before c.
    add("b", 5).timer.arm(0);
    add("c");
    EXPECT_THAT(run({{key_event{key::other}}}),
                ElementsAre("a key", "b key", "c key", "a timer", "b timer", "a step", "b step", "c step", "a end step",
                            "b end step", "c end step", "b draw", "a draw", "c draw"));
}

TEST_F(stage_frame, lets_a_new_instance_take_part_from_the_next_phase) {
    add("a").reactions["step"] = [&] { add("b"); };
    // Born during the steps, b gets no step in this frame but joins in from the end steps on.
    EXPECT_THAT(run(), ElementsAre("a step", "a end step", "b end step", "a draw", "b draw"));
}

TEST_F(stage_frame, hides_a_destroyed_instance_at_once_but_lets_its_handler_run_on) {
    probe& a = add("a");
    const handle<probe> own = a;
    const handle<probe> other = add("b");
    a.reactions["step"] = [&] {
        a.destroy();
        other->destroy();
        // Handles and searches lose both probes at once, while a's handler is still running.
        // Neither gets an end step or is drawn, and b does not even get its step.
        EXPECT_FALSE(own || other || scene.find<probe>() || scene.instance_at(inside));
        a.note("runs on");
    };
    EXPECT_THAT(run(), ElementsAre("a step", "a runs on"));

    // A new instance may be given the freed memory, and an old handle must not come to life
    // through it.
    add("heir to the memory");
    EXPECT_FALSE(own || other);
}

TEST_F(stage_frame, fires_a_timer_once_and_counts_afresh_when_it_is_armed_again) {
    probe& a = add("a");
    a.timer.arm(3);
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(events(), IsEmpty());
    // Armed with 3, a timer stays silent for three frames and fires in the fourth. Two have passed
    // here; if the count were not restarted, it would fire in the second frame of the next loop.
    a.timer.arm(3);
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(events(), ElementsAre("a timer"));
    EXPECT_FALSE(a.timer.armed());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(stage_frame, changes_room_after_the_handler_and_keeps_only_the_long_lived) {
    // The callback fills whichever room is entered. It has run for the menu by the time open
    // returns, as the next line finds its probe.
    scene.open(room::room_menu, [&](room entered) { add(entered == room::room_menu ? "menu" : "game"); });
    probe& menu = *scene.find<probe>();
    add("button");
    add("music", 0, lifetime::program);
    menu.reactions["step"] = [&] {
        scene.go_to(room::room_game);
        // Inside the handler the change is only requested; the old room is still the current one.
        EXPECT_EQ(scene.current_room(), room::room_menu);
    };
    // The room changes right after the menu's step, so button never gets its own. The music lives
    // on and steps, and the new game probe joins at the end steps.
    EXPECT_THAT(run(),
                ElementsAre("menu step", "music step", "music end step", "game end step", "music draw", "game draw"));

    probe& first_game = *scene.all<probe>().back();
    // Due in the next frame, so it would show up in the diary if the room change did not remove it
    // first.
    first_game.timer.arm(0);
    const handle<probe> left = first_game;
    scene.go_to(room::room_game);
    EXPECT_THAT(events(), IsEmpty()) << "a timer ends with its room";
    EXPECT_FALSE(left);
    // The music and the newly made game probe; entering the same room again still replaces its
    // instances.
    EXPECT_EQ(scene.all<probe>().size(), 2);
}

TEST_F(stage_frame, gives_the_pointer_to_the_front_instance_and_the_right_button_to_all) {
    add("old");
    probe& young = add("young");
    add("deep", 1);
    // Of the two at depth 0 the younger is in front, and it alone gets the left button. A press
    // and release within one frame both arrive.
    EXPECT_THAT(events({{pointer_event{press, inside}, pointer_event{release, inside}}}),
                ElementsAre("young enter", "young press", "young drag end", "young release"));

    // The pointer rests, but what lies beneath it has changed, and that alone causes leave and
    // enter.
    young.position = {900, 100};
    EXPECT_THAT(events(), ElementsAre("young leave", "old enter"));
    // The right button reaches all three although the pointer is over none of them.
    EXPECT_THAT(events({{pointer_event{right_release, outside}}}),
                ElementsAre("old leave", "old right", "young right", "deep right"));
}

TEST_F(stage_frame, sees_both_ends_of_a_quick_drag_and_keeps_a_second_click_for_the_next_frame) {
    add("a");
    // The drag starts inside and ends outside, so the probe hears of its end but gets no release.
    // The second press waits, which keeps both ends of the first drag readable for the whole
    // frame.
    EXPECT_THAT(events({{pointer_event{press, inside}, pointer_event{release, outside}, pointer_event{press, outside},
                         pointer_event{release, inside}}}),
                ElementsAre("a enter", "a press", "a leave", "a drag end"));
    EXPECT_EQ(scene.pointer().pressed_at, inside);
    EXPECT_EQ(scene.pointer().released_at, outside);

    // The second click was pressed outside, so its release reaches the probe without a press or a
    // drag end.
    EXPECT_THAT(events(), ElementsAre("a enter", "a release"));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_FALSE(scene.pointer().down || scene.pointer().pressed_at || scene.pointer().released_at);
}

} // namespace
} // namespace briskamot

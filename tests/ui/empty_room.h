// A room with nothing in it, for trying out buttons and dialogs away from the game.
#pragma once

#include "support/device.h"
#include "ui/panel_layout.h"

#include <gmock/gmock.h>

#include <utility>

namespace briskamot {

// The using lines open inherited members to the tests. The count in fired shows whether a click
// got through, and how many times.
struct plain_button : o_but {
    plain_button(ui_context& context, point at) : o_but{context, at, {sprite::s_but_menu, 200, 50}} { v_text = "Go"; }
    void activate_button() override { ++fired; }

    using o_but::glide_along;
    using o_but::v_locked;
    int fired = 0;
};

struct plain_panel : o_panel {
    explicit plain_panel(ui_context& context) : o_panel{context} {}

    using o_panel::button_with;
    using o_panel::lay_out;
};

/// Every dialog button closes its dialog.
struct closing_actions : dialog_actions {
    std::string label_of(dialog_button_code /*code*/) const override { return "Close"; }
    void run_action(o_but_panel& button) override { button.v_panel_id->close_panel(); }
};

// The members are built in the order they are declared, and ui takes both machine and actions, so
// it must stay below them. After each frame, screen is replaced, so it describes the latest frame
// only.
struct empty_room : testing::Test {
    template <class Instance, class... Arguments>
    Instance& create(Arguments... arguments) {
        return ui.scene.create<Instance>(ui, arguments...);
    }

    plain_panel& open_dialog(dialog_button_code code = dialog_button_code::back) {
        auto& panel = create<plain_panel>();
        auto page = panel.lay_out({.width = 300});
        page.button({code});
        page.centre();
        return panel;
    }

    void run(const frame_input& input = {}) { screen = ui.scene.run_frame(input); }
    void move_to(point at) { run({{pointer_event{pointer_event::kind::move, at}}}); }
    void press_at(point at) { run({{pointer_event{pointer_event::kind::press, at}}}); }
    // On a button or a check box a release is a whole click, with no press before it. A slider
    // needs the press first.
    void release_at(point at) { run({{pointer_event{pointer_event::kind::release, at}}}); }

    void wait(int frames) {
        while (frames-- > 0) run();
    }

    /// Throws unless there is such a thing on the screen.
    template <class Command>
    Command shown(std::size_t from_the_back = 0) const {
        // Only commands of the wanted kind are counted, so 1 means the second Command in drawing
        // order, whatever else was drawn between. An index too high makes at() throw
        // std::out_of_range.
        std::vector<Command> found;
        for (const draw_command& command : screen)
            if (const auto* drawn = std::get_if<Command>(&command)) found.push_back(*drawn);
        return found.at(from_the_back);
    }

    /// The effects since the last call.
    std::vector<sound_id> heard() {
        // Sounds that come before click in sound_id are dropped, so the order of that enumeration
        // matters here. The exchange then leaves the list empty for the next call.
        std::erase_if(machine.audio.played, [](sound_id sound) { return sound < sound_id::click; });
        return std::exchange(machine.audio.played, {});
    }

    static constexpr point corner{150, 100};
    static constexpr point nowhere{1200, 20};

    device machine;
    closing_actions actions;
    ui_context ui{machine.outside_world(), {}, actions};
    draw_list screen;
};

} // namespace briskamot

// The whole game, wired together. Give it the outside world, then run its frames.
#pragma once

#include "menus/dialog_button_table.h"

namespace briskamot {

/// The settings that the game was built with.
settings built_in_settings();

class program {
public:
    /// Start-up: when it returns, the profile is loaded and the splash is up.
    program(const services& outside_world, settings chosen);

    const draw_list& run_frame(const frame_input& input) { return ui_.scene.run_frame(input); }

    ui_context& ui() { return ui_; }

private:
    void furnish(room entered);

    dialog_button_table actions_{menus_}; ///< It only keeps the reference until a dialog opens.
    ui_context ui_;
    dialog_opener dialogs_{ui_};
    online_services online_{ui_, dialogs_};
    menu_context menus_{ui_, online_};
};

} // namespace briskamot

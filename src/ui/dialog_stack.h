// The one owner of the list of open dialogs, and the second half of the modal rule: giving the buttons back.
#pragma once

#include "platform/stage.h"

namespace briskamot {

class o_panel;

class o_manager : public instance {
public:
    explicit o_manager(stage& scene) : instance{scene, {}, 0, lifetime::program} {}

    /// The dialog in front, if one is open.
    o_panel* top() const;
    bool any_open() const { return top() != nullptr; }

    void close_all();

    /// For the dialogs that are left when the one in front of them has closed.
    void enable_panel_buttons();

private:
    friend class o_panel;

    void opened(o_panel& panel);
    void closed();
    void enable_buttons_if_no_panel();

    std::vector<handle<o_panel>> panels_;
    frame_timer enable_timer_{*this, [this] { enable_buttons_if_no_panel(); }};
};

} // namespace briskamot

/*
 * Tracks open dialogs by handle, newest last, and gives the room's buttons back once none is left.
 */
#include "ui/dialog_stack.h"

#include "ui/panel.h"

namespace briskamot {

o_panel* o_manager::top() const {
    const auto open = std::find_if(panels_.rbegin(), panels_.rend(), [](const auto& panel) { return panel.get(); });
    return open == panels_.rend() ? nullptr : open->get();
}

void o_manager::close_all() {
    while (o_panel* panel = top()) panel->close_panel();
}

void o_manager::enable_panel_buttons() {
    for (const auto& panel : panels_)
        if (panel) panel->enable_panel_buttons();
}

void o_manager::opened(o_panel& panel) {
    // Handles of dialogs that are gone stay in the list until the next one opens.
    std::erase_if(panels_, [](const auto& earlier) { return !earlier; });
    panels_.emplace_back(panel);
}

void o_manager::closed() {
    // The delay lets a following dialog open first, in which case the buttons stay disabled.
    enable_timer_.arm(5);
}

void o_manager::enable_buttons_if_no_panel() {
    if (!any_open()) enable_buttons(scene());
}

} // namespace briskamot

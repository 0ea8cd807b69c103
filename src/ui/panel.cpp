/*
 * Runs a dialog from opening to closing and draws it. Opening stops play and disables the scene's
 * buttons; closing destroys the controls, tells the dialog stack and then destroys the panel
 * itself. Box, plates and texts are kept relative to the panel, so moving the panel is enough to
 * move them.
 */
#include "ui/panel.h"

#include "ui/outlined_text.h"
#include "ui/panel_layout.h"

namespace briskamot {

o_panel::o_panel(ui_context& context) : instance{context.scene, screen_centre, layer::dialogs}, ui{context} {
    ui.state.stop_play();
    disable_buttons(scene());
    ui.dialogs.opened(*this);
}

void o_panel::close_panel() {
    for (const auto& control : v_but_array)
        if (control) control->destroy();
    ui.dialogs.closed();
    destroy();
}

void o_panel::enable_panel_buttons() {
    for (const auto& control : v_but_array)
        if (auto* button = dynamic_cast<o_but*>(control.get())) button->enable_button();
}

panel_layout o_panel::lay_out(const layout_rule& rule) {
    return {*this, rule};
}

o_but_panel* o_panel::button_with(dialog_button_code code) const {
    for (const auto& control : v_but_array)
        if (auto* button = dynamic_cast<o_but_panel*>(control.get()); button && button->v_type == code) return button;
    return nullptr;
}

void o_panel::draw(draw_list& list) const {
    list.push_back(box_draw{.area = box_.moved(position), .fill = colour::purple, .rim = 3, .dressed = true});
    // Works on copies, so that the stored plates stay relative to the panel from frame to frame.
    for (box_draw plate : plates_) {
        plate.area = plate.area.moved(position);
        list.push_back(plate);
    }
    for (text_draw line : v_text) {
        line.at = line.at + position;
        draw_outlined_text(list, std::move(line));
    }
}

} // namespace briskamot

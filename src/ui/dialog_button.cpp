/*
 * Builds a dialog's button from a request, with the usual label where none is given, and hands its
 * clicks to the shared actions.
 */
#include "ui/dialog_button.h"

#include "ui/panel.h"

namespace briskamot {

o_but_panel::o_but_panel(ui_context& context, point at, const dialog_button& wanted, o_panel& owner)
    : o_but{context, at, {sprite::s_but_panel, 256, 44}, layer::dialogs},
      v_type{wanted.code},
      v_param{wanted.parameter},
      v_panel_id{owner} {
    v_text = wanted.label.empty() ? ui.actions.label_of(v_type) : wanted.label;
}

void o_but_panel::activate_button() {
    ui.actions.run_action(*this);
}

void o_but_panel::set_validation(bool allowed) {
    // The keyboard tells all dialog buttons, so the others must ignore it.
    if (v_type != dialog_button_code::validate_name) return;
    if (allowed)
        enable_button();
    else
        disable_button();
}

} // namespace briskamot

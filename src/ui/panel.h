// The dialog: a box with texts and controls. While one is open, play stands and the buttons behind it are disabled.
#pragma once

#include "ui/dialog_button.h"

namespace briskamot {

class panel_layout;

struct layout_rule {
    int width = 900; ///< Of the texts; the box is wider by its margins.
    int step = 8;    ///< Between two lines of the body.
    int top = 24;    ///< From the top of the box to the title.
};

class o_panel : public instance {
public:
    /// Takes the panel's controls along. Play does not resume by itself.
    virtual void close_panel();
    void enable_panel_buttons();

    /// Does what the dialog's way back does, if it has one that answers to Escape, and tells whether it has.
    virtual bool escape() { return false; }

    bool covers(point at) const override { return box_.moved(position).contains(at); }

protected:
    explicit o_panel(ui_context& context);

    /// Begins a screen; see panel_layout.h.
    panel_layout lay_out(const layout_rule& rule);

    const std::string& text(ui_text index) const { return ui.text(index); }

    /// The panel's first button that has this code.
    o_but_panel* button_with(dialog_button_code code) const;

    ui_context& ui;

private:
    friend class panel_layout;

    void draw(draw_list& list) const override;

    std::vector<handle<instance>> v_but_array;

    // Relative to the panel's position.
    rect box_;
    std::vector<box_draw> plates_;
    std::vector<text_draw> v_text;
};

/// Opens one of the screens of a kind of dialog: `show(ui, &o_panel_option::show_options)`.
template <class Panel, class... Parameters, class... Arguments>
void show(ui_context& ui, void (Panel::*screen)(Parameters...), Arguments&&... arguments) {
    (ui.scene.create<Panel>(ui).*screen)(std::forward<Arguments>(arguments)...);
}

/// The same, in place of every dialog that is open.
template <class Screen, class... Arguments>
void switch_to(ui_context& ui, Screen screen, Arguments&&... arguments) {
    ui.dialogs.close_all();
    show(ui, screen, std::forward<Arguments>(arguments)...);
}

} // namespace briskamot

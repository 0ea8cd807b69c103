// The one table that gives every dialog button its label and its action.
#pragma once

#include "menus/menu_context.h"
#include "ui/dialog_button.h"

namespace briskamot {

class dialog_button_table : public dialog_actions {
public:
    explicit dialog_button_table(menu_context& context) : context_{context} {}

    std::string label_of(dialog_button_code button) const override;
    void run_action(o_but_panel& button) override;

private:
    menu_context& context_;
};

} // namespace briskamot

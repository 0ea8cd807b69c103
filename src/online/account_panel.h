// The screens of the local accounts: the five slots, what to do with one, and the name entry.
#pragma once

#include "ui/keyboard.h"
#include "ui/panel.h"

namespace briskamot {

inline constexpr keyboard_rule name_rule{keyboard_layout::name, 3, 14};

class o_panel_account : public o_panel {
public:
    explicit o_panel_account(ui_context& context) : o_panel{context} {}

    void show_account_list();
    void show_account_actions();
    void show_delete_confirm();
    void show_create_or_login();
    void show_name_entry(const std::string& preset);

    void close_panel() override;

private:
    handle<obj_keyboard> keyboard_;
};

} // namespace briskamot

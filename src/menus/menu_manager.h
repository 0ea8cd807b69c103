// The manager of the menu room. It builds the main menu or the level menu piece by piece, but only in the frames in
// which its gates pass: no dialog, a language, an account, the social invitation, no saved game.
#pragma once

#include "menus/menu_context.h"

namespace briskamot {

class o_manager_menu : public instance {
public:
    explicit o_manager_menu(const menu_context& context);

    /// The account has been deleted: the welcome line goes, and the menu will be built anew for the next one.
    void forget_account();

private:
    void on_key(const key_event& event) override;
    void on_right_release() override { leave_level_menu(); }
    void step() override;
    void draw(draw_list& list) const override;

    // Each tells whether the frame may go on, and if not, sets about what is missing.
    bool language_gate();
    bool account_gate();
    bool owner_gate();
    bool social_gate();
    bool resume_gate();

    void open_language_choice();
    void build_title();
    void build_main_menu();
    void build_level_menu();
    void after_build();
    void leave_level_menu();
    bool shows_levels() const { return ui.state.g_menu == menu_screen::levels; }

    ui_context& ui;
    online_services& online_;
    int built_for_ = ui.account().slot();
    bool v_draw_text = false; ///< The welcome line and the version.
    bool v_creating = true;
    bool v_init = true; ///< Until the main menu has enabled its buttons.
    int v_time = 0;
    frame_timer language_timer_{*this, [this] { open_language_choice(); }};
};

} // namespace briskamot

// The buttons and boxes of the main menu and the level menu. The buttons stay disabled until the menu is built.
#pragma once

#include "ui/check_box.h"

namespace briskamot {

enum class menu_button {
    play_alone = 1,
    multiplayer = 2,
    account = 3,
    options = 5,
    leave = 6,
    main_menu = 7,
    rankings = 8,
};

class o_but_menu : public o_but {
public:
    o_but_menu(ui_context& context, menu_button type, point resting_place);

    void activate_button() override;

private:
    menu_button v_type;
};

/// Builds one of the two menus afresh, for one player.
void enter_menu_screen(ui_context& ui, menu_screen screen);

class o_but_menu_lvl : public o_but {
public:
    o_but_menu_lvl(ui_context& context, int level);

    /// Takes the lock and the best values of the account's present modes.
    void setup_button();
    void activate_button() override;

private:
    void draw_face(draw_list& list) const override;

    int level_;
    std::string v_text_2;
    std::string v_text_3;
};

enum class mode_box { shot_limit = 1, time_limit = 2, beginner = 3, random = 4 };

class o_box_menu : public o_but_box {
public:
    o_box_menu(ui_context& context, mode_box type);

    mark state() const override;
    void activate_button() override;

private:
    mode_box v_type;
};

} // namespace briskamot

// The achievements of the device: each is let through once, stored, posted to the game service and shown.
#pragma once

#include "board/game_outlets.h"
#include "ui/ui_context.h"

#include <deque>

namespace briskamot {

class o_manager_googleplay;

/// The pop-up is no dialog: play goes on under it.
class o_panel_achievement : public instance {
public:
    o_panel_achievement(game_shell& shell, achievement_type type);

private:
    void draw(draw_list& list) const override;

    text_draw v_text_1;
    text_draw v_text_2;
};

class o_manager_achievements : public instance, public achievement_listener {
public:
    o_manager_achievements(game_shell& shell, o_manager_googleplay* android_service);

    void unlock_achievement(achievement_type type) override;

private:
    void achievement_data_load();
    void post(achievement_type type);
    void show_next_achievement_popup();
    void end_popup();
    bool on_ios() const { return shell_.platform.system.type() == platform_type::ios; }

    game_shell& shell_;
    o_manager_googleplay* android_service_;
    key_value_map g_achievement_map;
    std::deque<achievement_type> v_ach_panel_array;
    handle<o_panel_achievement> popup_;

    frame_timer next_timer_{*this, [this] { show_next_achievement_popup(); }};
    frame_timer end_timer_{*this, [this] { end_popup(); }};
};

} // namespace briskamot

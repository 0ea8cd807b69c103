// What the menus are given, and the dialogs that they open for the floors below.
#pragma once

#include "online/online_services.h"

namespace briskamot {

struct menu_context {
    ui_context& ui;
    online_services& online;
};

class dialog_opener : public game_dialogs, public social_notices {
public:
    explicit dialog_opener(ui_context& context) : ui{context} {}

    void show_help_index() override;
    void show_options() override;
    void show_tutorial_step(tutorial_step step) override;
    void show_pause() override;
    void announce_next_player() override;
    void show_multiplayer_winner() override;
    void show_game_results() override;
    void close_flow_dialogs() override;
    void show_facebook_failure() override;

private:
    ui_context& ui;
};

} // namespace briskamot

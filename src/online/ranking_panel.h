// The world ranking that the score server answers a posted score with.
#pragma once

#include "online/protocol.h"
#include "ui/panel.h"

namespace briskamot {

class o_panel_ranking : public o_panel {
public:
    explicit o_panel_ranking(ui_context& context) : o_panel{context} {}

    /// There is at least one row.
    void show_ranking(const std::vector<ranking_row>& rows);

private:
    void add_row(panel_layout& page, const ranking_row& row);
};

/// Where the dialogs that end a game stand.
inline constexpr point end_of_game_centre = screen_centre - point{0, 64};

/// Next level, if the game that has just ended offers it, and Restart.
void add_play_again_buttons(panel_layout& page, const stage& scene);

} // namespace briskamot

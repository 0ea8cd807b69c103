// The dialogs of a game's flow: the results, the multiplayer screens, the pause and the saved game.
#pragma once

#include "ui/panel.h"

namespace briskamot {

class o_manager_game;

class o_panel_others : public o_panel, public music_hold {
public:
    explicit o_panel_others(ui_context& context) : o_panel{context} {}

    /// Plays the jingle, and gives up the saved game.
    void show_game_results(point centre);

    void ask_player_count();
    void show_multiplayer_setup();
    void announce_next_player();
    void show_multiplayer_winner();
    void show_pause();
    void ask_resume_pending_game();

    bool repeats_music() const override { return shows_results_; }

private:
    const o_manager_game& game() const;
    void add_player(panel_layout& page, int player, const std::string& suffix = "", font face = font::font_default);
    void add_verdict(panel_layout& page);
    void add_new_records(panel_layout& page);
    void add_device_record(panel_layout& page, record_kind kind);

    bool shows_results_ = false;
};

} // namespace briskamot

// What must hold after every frame, whatever the player and the outside world have done.
#pragma once

#include "platform/json.h"
#include "support/player.h"

#include <set>

namespace briskamot {

/// The buttons that a click would fire now.
std::vector<push_button*> pressable_buttons(const stage& scene);

class invariants {
public:
    explicit invariants(player& watched);
    invariants(const invariants&) = delete;
    invariants& operator=(const invariants&) = delete;

    /// Throws, with what is broken.
    void check();

    /// Whether the last frame left the player with nothing to do but wait.
    bool waiting() const { return frames_waited_ > 0; }
    void program_restarted() { frames_waited_ = 0; }

private:
    void check_way_forward(const o_manager_game* game);
    void check_game(o_manager_game& game);
    void check_game_is_saved(const game_state& game) const;
    void check_end_is_final(o_manager_game& game);
    void check_files();
    void check_slot(int slot);
    void check_nothing_fell(const std::string& file);

    player& watched_;
    int frames_waited_ = 0;
    bool at_rest_ = false;
    handle<o_manager_game> finished_;
    game_state final_state_;
    std::set<std::string> written_;    ///< The files written since the last check.
    std::map<std::string, json> kept_; ///< The files that hold records, as they last stood.
};

} // namespace briskamot

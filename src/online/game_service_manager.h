// Android's game service: it takes the achievements, and may know the player's name.
#pragma once

#include "board/rules/achievement_type.h"
#include "shell/game_shell.h"

namespace briskamot {

class o_manager_request;

class o_manager_googleplay : public instance {
public:
    o_manager_googleplay(game_shell& shell, game_service& service, o_manager_request& client);

    /// An achievement earned while the service is unavailable is never posted.
    void post_achievement(achievement_type type);

private:
    void step() override;
    void take_player_name();

    const std::vector<std::string>& ids_;
    game_service& service_;
    o_manager_request& client_;
};

} // namespace briskamot

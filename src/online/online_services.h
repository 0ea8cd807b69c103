// The managers that live for the whole run, each on the platforms that have its service.
#pragma once

#include "online/achievements.h"
#include "online/game_service_manager.h"
#include "online/request_manager.h"
#include "online/social_manager.h"

namespace briskamot {

struct online_services {
    online_services(ui_context& ui, social_notices& notices);

    o_manager_facebook* const social; ///< On iOS and Android.
    o_manager_request& client;
    o_manager_googleplay* const android_service;
    o_manager_achievements& achievements;
};

} // namespace briskamot

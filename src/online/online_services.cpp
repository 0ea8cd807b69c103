/*
 * Creates the online managers in the scene, leaving a null pointer for a service that the platform
 * does not have.
 */
#include "online/online_services.h"

namespace briskamot {
namespace {

o_manager_facebook* start_social_network(ui_context& ui, social_notices& notices) {
    if (!has_social_network(ui.platform.system.type())) return nullptr;
    return &ui.scene.create<o_manager_facebook>(ui, *ui.platform.social, notices);
}

o_manager_googleplay* start_android_service(ui_context& ui, o_manager_request& client) {
    if (ui.platform.system.type() != platform_type::android) return nullptr;
    return &ui.scene.create<o_manager_googleplay>(ui, *ui.platform.games, client);
}

} // namespace

// Members are initialised in the order of their declaration, and each manager takes earlier ones:
// the client needs social, the Android service needs the client, the achievements need the Android
// service. Reordering the declarations would pass on uninitialised members.
online_services::online_services(ui_context& ui, social_notices& notices)
    : social{start_social_network(ui, notices)},
      client{ui.scene.create<o_manager_request>(ui, social)},
      android_service{start_android_service(ui, client)},
      achievements{ui.scene.create<o_manager_achievements>(ui, android_service)} {}

} // namespace briskamot

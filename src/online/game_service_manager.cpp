/*
 * Passes achievements on to Android's game service and, in each step, collects the service's
 * replies: a player name goes to the request client, a push registration is shown as a message.
 */
#include "online/game_service_manager.h"

#include "online/request_manager.h"

namespace briskamot {

o_manager_googleplay::o_manager_googleplay(game_shell& shell, game_service& service, o_manager_request& client)
    : instance{shell.scene, {}, 0, lifetime::program},
      ids_{shell.config.android_achievement_ids},
      service_{service},
      client_{client} {
    service_.log_in();
}

void o_manager_googleplay::post_achievement(achievement_type type) {
    // The type's numeric value picks the id, so the configured list must follow the order of the
    // enumeration.
    if (service_.available()) service_.post_achievement(ids_.at(static_cast<std::size_t>(type)), 100);
}

void o_manager_googleplay::take_player_name() {
    // Replies without a googleId are passed over; if several have one, the last name stays.
    for (text_map& reply : service_.poll_social_replies())
        if (reply.contains("googleId")) client_.v_user_NAME = reply["googleName"];
}

void o_manager_googleplay::step() {
    // In the middle of a registration the name would reach an account unchecked, under another name's id.
    if (!client_.name_in_play()) take_player_name();
    for (const push_reply& reply : service_.poll_push_replies())
        if (reply.status != 0 && reply.type == "register")
            service_.show_message("Found reg_id=" + reply.registration_id);
}

} // namespace briskamot

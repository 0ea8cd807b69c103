// What the random player is up against: any kind of device, a moody server, and a phone's unreliable services.
#pragma once

#include "app/dice.h"
#include "support/player.h"

namespace briskamot {

/// Few, so that they meet each other on the device and on the server.
inline constexpr const char* player_names[] = {"Ana", "Bob", "Cleo", "Dan", "Eve", "Finn", "Gus"};

/// New, or with accounts that stand anywhere in the tutorial and are registered or not.
device random_device(dice& luck);

/// Changes the files so that the next start may meet what takes long to come by: a saved game about to end, an account
/// still to be registered, a lesson due, a social log-in to renew.
void prepare_next_start(player& someone, dice& luck);

/// One frame of a phone's services. A social log-in stays open for some seconds or for minutes, and ends anyhow.
void stir_phone_services(device& machine, dice& luck, int login_seconds);

} // namespace briskamot

// A player on another host, who goes on posting scores while the server is under attack.
#pragma once

#include "server/score_store.h"

#include <chrono>
#include <vector>

namespace briskamot::server {

/// Posts scores `first_score`, one more, and so on, as `player`, one connection each, as the game does, with `pause`
/// between them, and gives the time that each took to be answered. Throws where one goes unanswered within the
/// connection's patience or is not ranked.
std::vector<std::chrono::microseconds> post_scores(int port, const user& player, int count,
                                                   const char* source = "127.0.0.1",
                                                   std::chrono::milliseconds pause = {}, int first_score = 0);

} // namespace briskamot::server

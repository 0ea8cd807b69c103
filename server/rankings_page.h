// The web page that the game's Rankings button opens.
#pragma once

#include "server/score_store.h"

namespace briskamot::server {

/// One HTML document that needs no other file: the best rows of every ranking that has any.
std::string rankings_page(score_store& store);

} // namespace briskamot::server

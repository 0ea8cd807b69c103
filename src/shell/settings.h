// The addresses and ids that are chosen when the game is built.
#pragma once

#include <string>
#include <vector>

namespace briskamot {

struct settings {
    std::string g_url; ///< The score server, without a trailing slash.
    std::string ranking_page;
    std::string dictionary_domain;
    std::string feed_picture;
    std::vector<std::string> android_achievement_ids; ///< By achievement type.
};

} // namespace briskamot

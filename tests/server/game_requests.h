// The bodies that the game sends, and its reading of a ranking.
#pragma once

#include "server/score_store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace briskamot::server {

inline std::string name_object(std::string_view name) {
    return nlohmann::json{{"userName", name}}.dump();
}

inline std::string score_object(const user& player, std::int64_t score, const ranking_key& key = {"fr", 11, 3}) {
    return fmt::format(R"({{"user":{{"userId":{0},"userName":{1}}},"mode":{{"modeId":{2},"modeName":"{2}"}},)"
                       R"("level":{{"levelId":{3},"levelName":"{3}"}},"scoreValue":{4},"scoreL":"{5}",)"
                       R"("scoreRank":0,"scoreNew":true}})",
                       player.id, nlohmann::json(player.name).dump(), key.mode, key.level, score, key.language);
}

/// The rows of a reply, such as "1 Ana 700, 2 Bob 650*"; the star marks the new one.
inline std::string rows_of(const std::string& reply_body) {
    const auto entries = nlohmann::json::parse(reply_body).at("entries");
    std::vector<std::string> rows;
    for (const auto& row : entries)
        rows.push_back(fmt::format("{} {} {}{}", row.at("scoreRank").dump(), row.at("userName").get<std::string>(),
                                   row.at("scoreValue").dump(), row.at("scoreNew").get<bool>() ? "*" : ""));
    return fmt::to_string(fmt::join(rows, ", "));
}

} // namespace briskamot::server

// The languages under which scores are ranked.
#pragma once

#include <array>
#include <string_view>

namespace briskamot::server {

struct ranked_language {
    std::string_view code;
    std::string_view name;
};

/// In the order of the rankings page. An account that has no language yet posts "noone".
inline constexpr std::array<ranked_language, 4> ranked_languages{
    {{"en", "English"}, {"fr", "Français"}, {"es", "Español"}, {"noone", "No language"}}};

} // namespace briskamot::server

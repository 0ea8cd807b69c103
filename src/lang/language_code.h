// The three languages, and the codes under which files and the score server know them.
#pragma once

#include <optional>
#include <string_view>

namespace briskamot {

enum class language_code { fr = 1, en = 2, es = 3 };

/// "fr", "en" or "es"; "noone" while no language is chosen.
std::string_view code_text(std::optional<language_code> language);

/// Nothing for "noone", or for any other text that is not one of the three codes.
std::optional<language_code> parse_language_code(std::string_view text);

} // namespace briskamot

/*
 * Converts between a language and its code, with `code_text` as the one place where the codes are
 * spelled.
 */
#include "lang/language_code.h"

namespace briskamot {

std::string_view code_text(std::optional<language_code> language) {
    if (language == language_code::fr) return "fr";
    if (language == language_code::en) return "en";
    if (language == language_code::es) return "es";
    return "noone";
}

std::optional<language_code> parse_language_code(std::string_view text) {
    // A new language must join this list too, or its code is not recognised.
    for (const auto language : {language_code::fr, language_code::en, language_code::es})
        if (text == code_text(language)) return language;
    return std::nullopt;
}

} // namespace briskamot

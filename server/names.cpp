#include "server/names.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace briskamot::server {
namespace {

std::vector<utf8proc_int32_t> characters_of(std::string_view text) {
    std::vector<utf8proc_int32_t> characters;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (auto left = static_cast<utf8proc_ssize_t>(text.size()); left > 0;) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(bytes, left, &character);
        if (size <= 0) return {};
        characters.push_back(character);
        bytes += size;
        left -= size;
    }
    return characters;
}

/// Spaces of every width, and the line and paragraph separators.
bool is_blank(utf8proc_int32_t character) {
    const auto category = utf8proc_category(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

/// Format characters steer how the others are shown, and show nothing themselves: zero-width spaces and joiners, the
/// marks of writing direction, the byte-order mark, the soft hyphen.
bool is_unseen(utf8proc_int32_t character) {
    return utf8proc_category(character) == UTF8PROC_CATEGORY_CF;
}

} // namespace

std::optional<std::string> composed(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const auto size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> owned{mapped, std::free};
    if (size < 0) return std::nullopt;
    return std::string{reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)};
}

std::optional<std::string> lookalike_fault(std::string_view name) {
    const auto characters = characters_of(name);
    if (characters.empty()) return std::nullopt;
    if (std::ranges::all_of(characters, is_blank)) return "the name is only blanks";
    if (is_blank(characters.front()) || is_blank(characters.back())) return "the name begins or ends with a blank";
    if (const auto unseen = std::ranges::find_if(characters, is_unseen); unseen != characters.end())
        return fmt::format("the name holds U+{:04X}, a character that is not seen", *unseen);
    return std::nullopt;
}

} // namespace briskamot::server

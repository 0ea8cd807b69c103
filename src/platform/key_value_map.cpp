/*
 * Writes a map as one line of JSON with a CRC-32 in front, and reads such a line back. The sum
 * covers the map's bytes exactly as they stand in the line, so reading checks it before any
 * parsing and then keeps the entries that are texts or whole numbers.
 */
#include "platform/key_value_map.h"

#include "platform/json.h"

#include <fmt/core.h>
#include <zlib.h>

namespace briskamot {
namespace {

std::string protect(std::string_view map) {
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(map.data()), map.size());
    return fmt::format(R"({{"crc32":"{:08x}","map":{}}})", sum, map);
}

std::optional<std::string_view> unprotect(std::string_view text) {
    constexpr std::size_t before_map = std::string_view{R"({"crc32":"12345678","map":)"}.size();
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    // The prefix takes 26 bytes; without this check the length computed next would wrap round for
    // a shorter text.
    if (text.size() <= before_map) return std::nullopt;
    const auto map = text.substr(before_map, text.size() - before_map - 1);
    // Rebuilding the line checks the sum, the key names and the closing brace in one comparison.
    // The result is a view into the caller's text.
    return protect(map) == text ? std::optional{map} : std::nullopt;
}

} // namespace

std::optional<std::string_view> key_value_map::text(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !std::holds_alternative<std::string>(entry->second)) return std::nullopt;
    return std::get<std::string>(entry->second);
}

std::optional<std::int64_t> key_value_map::number(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !std::holds_alternative<std::int64_t>(entry->second)) return std::nullopt;
    return std::get<std::int64_t>(entry->second);
}

std::optional<int> key_value_map::number_within(std::string_view key, int low, int high) const {
    const auto found = number(key);
    // Compared in 64 bits before narrowing, so 4294967297 is refused rather than turned into 1.
    if (!found || *found < low || *found > high) return std::nullopt;
    return static_cast<int>(*found);
}

std::string key_value_map::protected_text() const {
    auto map = json::object();
    for (const auto& entry : entries_) std::visit([&](const auto& held) { map[entry.first] = held; }, entry.second);
    return protect(compact_text(map)) + '\n';
}

std::optional<key_value_map> key_value_map::from_protected_text(std::string_view text) {
    const auto bytes = unprotect(text);
    if (!bytes) return std::nullopt;
    const json map = parse_json(*bytes);
    if (!map.is_object()) return std::nullopt;

    key_value_map result;
    for (const auto& [key, held] : map.items()) {
        if (held.is_string()) result.set(key, held.get<std::string>());
        // 3.0 is kept as 3, while 2.5, true and null are left out.
        if (const auto whole = whole_number(held)) result.set(key, *whole);
    }
    return result;
}

} // namespace briskamot

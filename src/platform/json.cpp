#include "platform/json.h"

#include <cmath>
#include <utility>

namespace briskamot {

json parse_json(std::string_view text) {
    // Copying or writing a value recurses, so what lies deeper than the game ever reads is not kept.
    constexpr int deepest = 16;
    bool too_deep = false;
    json value = json::parse(
        text, [&](int depth, json::parse_event_t, json&) { return !(too_deep |= depth > deepest); }, false);
    if (too_deep) return json::value_t::discarded;
    return value;
}

std::string compact_text(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::int64_t> whole_number(const json& value) {
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const auto real = value.get<double>();
    if (real != std::trunc(real) || std::abs(real) > 0x1p53) return std::nullopt;
    return static_cast<std::int64_t>(real);
}

} // namespace briskamot

// JSON from files and from the network, read and written without exceptions.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace briskamot {

using json = nlohmann::json;

/// A text that is not JSON gives a value of no kind at all.
json parse_json(std::string_view text);

/// One line without blanks. Malformed UTF-8 is replaced.
std::string compact_text(const json& value);

/// Nothing unless the value is a number without a fraction that 64 bits hold exactly.
std::optional<std::int64_t> whole_number(const json& value);

} // namespace briskamot

// A map of whole numbers and texts, and the protected form in which it is stored.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace briskamot {

class key_value_map {
public:
    using value = std::variant<std::int64_t, std::string>;

    bool contains(std::string_view key) const { return entries_.contains(key); }
    void set(std::string_view key, value to) { entries_.insert_or_assign(std::string{key}, std::move(to)); }

    /// Nothing for a key that is missing or holds the other kind.
    std::optional<std::string_view> text(std::string_view key) const;
    std::optional<std::int64_t> number(std::string_view key) const;

    /// Nothing also for a number outside `low` to `high`.
    std::optional<int> number_within(std::string_view key, int low, int high) const;

    /// One line: {"crc32":"<the sum of the map's bytes>","map":<the map as compact JSON>}
    std::string protected_text() const;

    /// Nothing if the text does not parse or its sum is wrong. Values of other kinds are left out.
    static std::optional<key_value_map> from_protected_text(std::string_view text);

    bool operator==(const key_value_map&) const = default;

private:
    std::map<std::string, value, std::less<>> entries_;
};

} // namespace briskamot

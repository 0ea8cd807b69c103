// What a fuzz entry point defines, and the little that they all use.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace briskamot {

/// Aborts if the input brings a fault to light.
void fuzz(std::string_view input);

inline void require(bool holds) {
    if (!holds) std::abort();
}

/// Removes the text up to the separator, and returns it.
inline std::string_view take_until(char separator, std::string_view& text) {
    const auto taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace briskamot

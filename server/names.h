// Names that look alike are one name: each is compared in one composed form, and a name that would pass for another,
// or for none, cannot be registered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace briskamot::server {

/// The text in Unicode's composed form (NFC), in which "é" is one character and not an "e" followed by an accent.
/// Nothing if the text is not UTF-8. Throws `std::runtime_error` if the Unicode library fails.
std::optional<std::string> composed(std::string_view text);

/// What makes a name in UTF-8 pass for another or for none, said for the player: blanks at either end, nothing but
/// blanks, a character that is not seen, such as a zero-width space or a Hangul filler, a blank other than a plain
/// space, or two spaces in a row. Nothing if it is fit.
std::optional<std::string> lookalike_fault(std::string_view name);

} // namespace briskamot::server

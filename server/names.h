// Names that look alike are one name: each is compared in several forms, and a name that would pass for another, or
// for none, cannot be registered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace briskamot::server {

/// The forms in which two names are compared: they are one name when any of these is the same for both.
struct name_keys {
    /// In Unicode's composed form (NFC), in which "é" is one character and not an "e" followed by an accent. Compared
    /// with the case of its ASCII letters ignored.
    std::string composed;
    /// Every letter in one case and every character in its plain form, so that "É" is "é" and a full-width "Ａ" is
    /// "a", without the characters that Unicode calls ignorable (its NFKC_Casefold).
    std::string folded;
    /// What the name looks like, in which a Cyrillic "а" is a Latin "a" and "rn" is "m" (Unicode's confusable
    /// skeleton), in either case: since names that differ in case are one name, and "I" looks like "l", "Ian" and
    /// "Lan" are one name too.
    std::string skeleton;
};

/// Nothing if the text is not UTF-8. Throws `std::runtime_error` if the Unicode library fails.
std::optional<name_keys> keys_of(std::string_view name);

/// The text in its composed form. Nothing if the text is not UTF-8. Throws `std::runtime_error` if the Unicode
/// library fails.
std::optional<std::string> composed(std::string_view text);

/// What makes a name in UTF-8 pass for another or for none, said for the player: blanks at either end, nothing but
/// blanks, a character that is not seen, such as a zero-width space, a Hangul filler or one that Unicode has not
/// assigned, a mark that begins the name, follows a blank or hides on its letter, a blank other than a plain space,
/// or two spaces in a row. Nothing if it is fit.
std::optional<std::string> lookalike_fault(std::string_view name);

} // namespace briskamot::server

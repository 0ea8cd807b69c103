#include "server/names.h"

#include <fmt/core.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace briskamot::server {
namespace {

constexpr UChar32 plain_space = 0x20;

/// They are letters or symbols to Unicode, and show nothing: the blank Braille pattern, the Hangul fillers, the filler
/// of the Khitan small script and the null notehead of music.
constexpr std::array<UChar32, 7> empty_letters{0x2800, 0x115f, 0x1160, 0x3164, 0xffa0, 0x16fe4, 0x1d159};
constexpr UChar32 dot_above = 0x307;

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error{fmt::format("cannot compare names: {}", u_errorName(status))};
}

/// Nothing if the text is not UTF-8, or is longer than the Unicode library takes.
std::optional<std::vector<UChar32>> characters_of(std::string_view text) {
    if (text.size() > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    const auto size = static_cast<std::int32_t>(text.size());
    std::vector<UChar32> characters;
    for (std::int32_t at = 0; at < size;) {
        UChar32 character = 0;
        U8_NEXT(text.data(), at, size, character);
        if (character < 0) return std::nullopt;
        characters.push_back(character);
    }
    return characters;
}

/// The text must be UTF-8.
std::string normalized(const icu::Normalizer2* (*form)(UErrorCode&), std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* normalizer = form(status);
    check(status);
    std::string result;
    icu::StringByteSink<std::string> sink{&result};
    normalizer->normalizeUTF8(0, {text.data(), static_cast<std::int32_t>(text.size())}, sink, nullptr, status);
    check(status);
    return result;
}

USpoofChecker* opened_spoof_checker() {
    UErrorCode status = U_ZERO_ERROR;
    auto* checker = uspoof_open(&status);
    check(status);
    return checker;
}

/// Opened once, since it reads the tables of confusable characters, and shared: its checks may run on several threads
/// at once.
const USpoofChecker* spoof_checker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker{opened_spoof_checker(), uspoof_close};
    return checker.get();
}

/// The text must be UTF-8.
std::string skeleton_of(std::string_view text) {
    const auto skeleton_into = [&](std::string& skeleton, UErrorCode& status) {
        return uspoof_getSkeletonUTF8(spoof_checker(), 0, text.data(), static_cast<std::int32_t>(text.size()),
                                      skeleton.data(), static_cast<std::int32_t>(skeleton.size()), &status);
    };
    // Most skeletons are no longer than their text, and the library takes no buffer of no bytes.
    std::string skeleton(text.size() + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    auto size = skeleton_into(skeleton, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        skeleton.resize(static_cast<std::size_t>(size));
        status = U_ZERO_ERROR;
        size = skeleton_into(skeleton, status);
    }
    check(status);
    skeleton.resize(static_cast<std::size_t>(size));
    return skeleton;
}

/// Spaces of every width, and the line and paragraph separators.
bool is_blank(UChar32 character) {
    const auto category = u_charType(character);
    return category == U_SPACE_SEPARATOR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
}

/// Format characters steer how the others are shown, and show nothing themselves: zero-width spaces and joiners, the
/// marks of writing direction, the byte-order mark, the soft hyphen. Text may hold others that no font draws, such as
/// variation selectors and the grapheme joiner, which Unicode calls ignorable. And no font has a shape of its own for a
/// character that Unicode has not assigned yet, nor for one that it leaves to private use, so any two of them may look
/// alike.
bool is_unseen(UChar32 character) {
    const auto category = u_charType(character);
    return category == U_FORMAT_CHAR || category == U_UNASSIGNED || category == U_PRIVATE_USE_CHAR ||
           category == U_SURROGATE || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           std::ranges::find(empty_letters, character) != empty_letters.end();
}

/// An accent, or any other mark that is drawn on the character before it.
bool is_mark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

/// The same accent twice on one letter looks like one, and so does a dot above a letter whose dot it takes the place
/// of, such as i. Each is looked for in the decomposed form, where every accent stands on its own.
std::optional<std::string> hidden_mark_fault(std::string_view name) {
    const auto decomposed = characters_of(normalized(icu::Normalizer2::getNFDInstance, name)).value();
    for (std::size_t i = 1; i < decomposed.size(); ++i) {
        const auto before = decomposed[i - 1];
        const auto mark = decomposed[i];
        if (is_mark(mark) && mark == before)
            return fmt::format("the name holds U+{:04X} twice on one letter, which shows it once", mark);
        if (mark == dot_above && u_hasBinaryProperty(before, UCHAR_SOFT_DOTTED))
            return fmt::format("the name holds U+{:04X} above U+{:04X}, which has a dot already", mark, before);
    }
    return std::nullopt;
}

bool are_two_spaces(UChar32 first, UChar32 second) {
    return first == plain_space && second == plain_space;
}

} // namespace

std::optional<name_keys> keys_of(std::string_view name) {
    if (!characters_of(name)) return std::nullopt;
    const auto folded = [](std::string_view text) {
        return normalized(icu::Normalizer2::getNFKCCasefoldInstance, text);
    };
    // A capital may look like a letter that its small form does not, and the other way round: a Cyrillic "В" looks
    // like "B", and so the name "ВОВ" like "bob". So the skeleton is taken, folded and taken again.
    return name_keys{.composed = normalized(icu::Normalizer2::getNFCInstance, name),
                     .folded = folded(name),
                     .skeleton = skeleton_of(folded(skeleton_of(name)))};
}

std::optional<std::string> composed(std::string_view text) {
    if (!characters_of(text)) return std::nullopt;
    return normalized(icu::Normalizer2::getNFCInstance, text);
}

std::optional<std::string> lookalike_fault(std::string_view name) {
    const auto characters = characters_of(name).value_or(std::vector<UChar32>{});
    if (characters.empty()) return std::nullopt;
    if (std::ranges::all_of(characters, is_blank)) return "the name is only blanks";
    if (is_blank(characters.front()) || is_blank(characters.back())) return "the name begins or ends with a blank";
    if (const auto unseen = std::ranges::find_if(characters, is_unseen); unseen != characters.end())
        return fmt::format("the name holds U+{:04X}, a character that is not seen", *unseen);
    if (is_mark(characters.front()))
        return fmt::format("the name begins with U+{:04X}, a mark with no letter to carry it", characters.front());
    if (const auto on_a_blank = std::ranges::adjacent_find(
            characters, [](UChar32 before, UChar32 mark) { return is_blank(before) && is_mark(mark); });
        on_a_blank != characters.end())
        return fmt::format("the name holds U+{:04X} after a blank, a mark with no letter to carry it", on_a_blank[1]);
    if (auto fault = hidden_mark_fault(name)) return fault;
    // On the rankings page a no-break or a thin space looks like a plain one, and two plain spaces show as one.
    if (const auto other = std::ranges::find_if(characters, [](UChar32 c) { return is_blank(c) && c != plain_space; });
        other != characters.end())
        return fmt::format("the name holds U+{:04X}, a blank other than a plain space", *other);
    if (std::ranges::adjacent_find(characters, are_two_spaces) != characters.end())
        return "the name holds two spaces in a row";
    return std::nullopt;
}

} // namespace briskamot::server

// What a letter is worth and how it is tinted. A letter's index runs from 0 for A to 25 for Z.
#pragma once

#include "lang/language_tables.h"

#include <string_view>

namespace briskamot {

/// What stands for a black box in a line of text and in a saved board.
inline constexpr char block_letter = '/';

constexpr bool get_letter_is_vowel(int index) {
    return std::string_view{"AEIOUY"}.find(get_letter_from_indice(index)) != std::string_view::npos;
}

inline int get_letter_score(int index, const language_tables& tables) {
    return tables.g_list_letters_score.at(index);
}

/// From 0 to 255. As their points grow, vowels turn from yellow to orange and consonants from teal to purple.
constexpr int get_letter_hue(int points, bool is_vowel) {
    return is_vowel ? 42 - 2 * points : 120 + 8 * points;
}

} // namespace briskamot

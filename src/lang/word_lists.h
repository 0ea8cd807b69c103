// The words of a language, in one list for each initial and length, and the alphabet that they are written in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace briskamot {

inline constexpr std::size_t shortest_word = 3;
inline constexpr std::size_t longest_word = 6;
inline constexpr int letter_count = 26;

/// From 0 for 'A' to 25 for 'Z'; -1 for any other character.
constexpr int get_letter_indice(char letter) {
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

/// '/' for a number that is no letter's.
constexpr char get_letter_from_indice(int indice) {
    return indice >= 0 && indice < letter_count ? static_cast<char>('A' + indice) : '/';
}

/// Five bits a letter, the first letter highest, so that words of one length sort as their texts do.
using packed_word = std::uint32_t;

class word_lists {
public:
    word_lists() = default;

    /// From words separated by white space, in any order. What no board could spell is left out.
    explicit word_lists(std::string_view text);

    /// An exact match: lower case, accents and any other character are never part of a word.
    bool contains(std::string_view word) const;

    /// Sorted, with each word once; empty for an initial or a length that has no list.
    std::span<const packed_word> get_word_list(int initial, std::size_t length) const;

    bool operator==(const word_lists&) const = default;

private:
    void add(std::string_view word);

    /// By length, then by initial.
    std::array<std::array<std::vector<packed_word>, letter_count>, longest_word - shortest_word + 1> lists_;
};

} // namespace briskamot

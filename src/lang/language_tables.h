// Everything that changes with the language, and the three packs that fill it.
#pragma once

#include "lang/help_text.h"
#include "lang/language_code.h"
#include "lang/ui_text.h"
#include "lang/word_lists.h"

#include <array>
#include <string>
#include <string_view>

namespace briskamot {

/// One number for each letter, from A to Z.
using letter_table = std::array<int, 26>;

struct language_tables {
    language_code language = language_code::en;
    std::array<std::string, 270> g_list_loc;
    std::array<std::string, 71> g_list_loc_tuto;
    letter_table g_list_letters_score{};
    letter_table g_list_letters_weight{}; ///< Cumulative, ending at 100.
    std::string g_list_letters;           ///< The deal sequence.
    word_lists g_list_words;

    const std::string& text(ui_text index) const { return g_list_loc.at(static_cast<std::size_t>(index)); }
    const std::string& text(help_text index) const { return g_list_loc_tuto.at(static_cast<std::size_t>(index)); }

    bool operator==(const language_tables&) const = default;
};

/// The values that some texts are composed from.
struct pack_values {
    std::string_view title;
    int shots_max;
    int minutes_max;
};

language_tables load_french_pack(const pack_values& values);
language_tables load_english_pack(const pack_values& values);
language_tables load_spanish_pack(const pack_values& values);

language_tables load_pack(language_code language, const pack_values& values);

} // namespace briskamot

/*
 * Builds the tables of one language from five embedded texts. Each language's loader hands its
 * texts to `read_pack`, which makes the word lists first, then reads the interface texts, the
 * help, the letters and the deal. The interface comes before the help because both can contain
 * `{beginner_mode}`, itself an interface entry.
 */
#include "lang/language_tables.h"

#include "embedded/en.h"
#include "embedded/es.h"
#include "embedded/fr.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <sstream>
#include <vector>

namespace briskamot {
namespace {

/// The contents of a language's folder.
struct pack_files {
    // All five have the same type, so the loaders' braces must keep this order: a swapped pair
    // would still compile.
    std::string_view ui, help, letters, deal, words;
};

/// Without the empty lines and the comments.
std::vector<std::string_view> lines_of(std::string_view file) {
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const auto line = file.substr(0, file.find('\n'));
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
        // The last line may lack a newline, and the smaller size then keeps the cut within the
        // file.
        file.remove_prefix(std::min(line.size() + 1, file.size()));
    }
    return lines;
}

/// A line is a number and a quoted text, as in `21 "Limit of {shots} shots"`. A number without a line stays empty.
/// `beginner_mode` may be an earlier entry of the very table that is being filled.
void read_texts(std::span<std::string> table, std::string_view file, const pack_values& values,
                const std::string& beginner_mode) {
    for (const auto line : lines_of(file)) {
        std::size_t index = 0;
        std::from_chars(line.data(), line.data() + line.size(), index);
        const auto start = line.find('"') + 1;
        // The text runs from the first quote to the last, so quotes inside it are kept. With 10
        // shots, the example above puts "Limit of 10 shots" in place 21. As this is a format
        // string, a literal brace has to be doubled.
        table[index] = fmt::format(fmt::runtime(line.substr(start, line.rfind('"') - start)),
                                   fmt::arg("title", values.title), fmt::arg("shots", values.shots_max),
                                   fmt::arg("minutes", values.minutes_max), fmt::arg("beginner_mode", beginner_mode));
    }
}

void read_letters(language_tables& tables, std::string_view file) {
    for (const auto line : lines_of(file)) {
        const int letter = get_letter_indice(line.front());
        std::istringstream numbers{std::string{line.substr(1)}};
        // A line `E 1 15`, say, gives place 4 the score 1 and the weight 15. Weights are stored as
        // read, so the file itself must hold the running totals.
        numbers >> tables.g_list_letters_score[letter] >> tables.g_list_letters_weight[letter];
    }
}

language_tables read_pack(language_code language, const pack_files& files, const pack_values& values) {
    language_tables tables{.language = language, .g_list_words = word_lists{files.words}};
    // A reference, still empty here: it gets its text when `read_texts` reaches that entry, so
    // interface lines that use it must come later in the file.
    const auto& beginner_mode = tables.text(ui_text::beginner_mode);
    read_texts(tables.g_list_loc, files.ui, values, beginner_mode);
    read_texts(tables.g_list_loc_tuto, files.help, values, beginner_mode);
    read_letters(tables, files.letters);
    for (const auto line : lines_of(files.deal)) tables.g_list_letters += line;
    return tables;
}

} // namespace

language_tables load_french_pack(const pack_values& values) {
    using namespace embedded::fr;
    return read_pack(language_code::fr, {ui, help, letters, deal, words}, values);
}

language_tables load_english_pack(const pack_values& values) {
    using namespace embedded::en;
    return read_pack(language_code::en, {ui, help, letters, deal, words}, values);
}

language_tables load_spanish_pack(const pack_values& values) {
    using namespace embedded::es;
    return read_pack(language_code::es, {ui, help, letters, deal, words}, values);
}

language_tables load_pack(language_code language, const pack_values& values) {
    if (language == language_code::fr) return load_french_pack(values);
    if (language == language_code::es) return load_spanish_pack(values);
    // English also serves for a value that is none of the three.
    return load_english_pack(values);
}

} // namespace briskamot

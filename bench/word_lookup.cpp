// A word look-up against a scan of the same list's strings: `ratio` should be 20 or more, and `KB` 150 or less.
#include "lang/language_tables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace briskamot {
namespace {

constexpr pack_values values{.title = "BRISKAMOT", .shots_max = 50, .minutes_max = 15};

/// The plain way to hold the 104 lists.
class string_lists {
public:
    explicit string_lists(language_code language) {
        std::ifstream file{std::filesystem::path{BRISKAMOT_SOURCE_FOLDER} / "src/lang" / code_text(language) /
                           "words.txt"};
        for (std::string word; file >> word; ++word_count)
            lists_[get_letter_indice(word[0])][word.size()].push_back(word);
    }

    bool contains(std::string_view word) const {
        const auto& list = lists_[get_letter_indice(word[0])][word.size()];
        return std::ranges::find(list, word) != list.end();
    }

    std::size_t word_count = 0;

private:
    std::vector<std::string> lists_[letter_count][longest_word + 1];
};

/// What the search asks of lines of dealt letters: from each start, every run of three letters or more, longest first.
std::vector<std::string> candidates_from(const std::string& deal) {
    std::vector<std::string> candidates;
    for (std::size_t line = 0; line + longest_word <= deal.size(); ++line)
        for (std::size_t start = 0; start + shortest_word <= longest_word; ++start)
            for (auto length = longest_word - start; length >= shortest_word; --length)
                candidates.push_back(deal.substr(line + start, length));
    return candidates;
}

struct timed_search {
    std::chrono::duration<double, std::nano> spent{};

    auto count_words(const auto& lists, const std::vector<std::string>& candidates) {
        const auto start = std::chrono::steady_clock::now();
        const auto found = std::ranges::count_if(candidates, [&](const auto& word) { return lists.contains(word); });
        spent += std::chrono::steady_clock::now() - start;
        return found;
    }
};

/// The two ways take turns, so that whatever else the machine is doing slows both alike.
void word_lookup(benchmark::State& state, language_code language) {
    const auto pack = load_pack(language, values);
    const string_lists strings{language};
    const auto candidates = candidates_from(pack.g_list_letters);

    timed_search lookup, scan;
    for ([[maybe_unused]] auto turn : state)
        if (lookup.count_words(pack.g_list_words, candidates) != scan.count_words(strings, candidates))
            return state.SkipWithError("the two ways disagree");

    const auto searches = static_cast<double>(state.iterations() * candidates.size());
    state.counters["lookup_ns"] = lookup.spent.count() / searches;
    state.counters["scan_ns"] = scan.spent.count() / searches;
    state.counters["ratio"] = scan.spent / lookup.spent;
    state.counters["KB"] = static_cast<double>(sizeof(word_lists) + strings.word_count * sizeof(packed_word)) / 1000;
}

void pack_load(benchmark::State& state, language_code language) {
    for ([[maybe_unused]] auto turn : state) benchmark::DoNotOptimize(load_pack(language, values));
}

BENCHMARK_CAPTURE(word_lookup, fr, language_code::fr);
BENCHMARK_CAPTURE(word_lookup, en, language_code::en);
BENCHMARK_CAPTURE(word_lookup, es, language_code::es);
BENCHMARK_CAPTURE(pack_load, fr, language_code::fr)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace briskamot

BENCHMARK_MAIN();

/*
 * Builds the world rankings as one HTML string and keeps it for reuse. The cache hands back its
 * stored page unless there is none yet, or scores have landed since and the page is at least a
 * second old; then it reads the store again. Building goes through the languages in their listed
 * order and turns each matching ranking into a card of its best rows. Player names are escaped as
 * they go into the markup.
 */
#include "server/rankings_page.h"

#include "server/languages.h"

#include <fmt/format.h>

namespace briskamot::server {
namespace {

constexpr int rows_shown = 10;

// Copied as it stands and never used as a format string, so the braces of the style sheet need no
// doubling. The html element stays open until `rankings_page` closes it.
constexpr std::string_view page_top = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>BRISKAMOT World Ranking</title>
<link rel="icon" href="data:,">
<style>
html { min-height: 100%; background: linear-gradient(#23155e, #5a2a8e 45%, #b8459b 85%, #ff8484) fixed #23155e; }
body { max-width: 68rem; margin: 0 auto; padding: 1.5rem 1rem 4rem; color: #fff; text-align: center;
       font: 800 1.05rem/1.5 "M PLUS 2", system-ui, sans-serif; text-shadow: 0 2px 0 #2a0f45; }
h2, h3, th { font-weight: inherit; }
h1 { margin: 0; color: #ffd062; font-size: clamp(2rem, 9vw, 3.75rem); font-weight: 900; letter-spacing: .08em; }
h1 small { display: block; color: #0ff; font-size: .5em; letter-spacing: 0; }
h2 { margin: 2.5rem 0 1.25rem; border-bottom: 3px solid #ffd062; color: #fff3bd; font-size: 1.75rem; }
section { display: flex; flex-wrap: wrap; gap: 1.5rem; justify-content: center; }
article { box-sizing: border-box; width: 21.5rem; max-width: 100%; padding: .75rem 1.25rem 1rem;
          border: 3px solid #ffd062; border-radius: 15px; box-shadow: 0 0 0 3px #000, 0 8px 20px #180936;
          background: linear-gradient(#b8459b, #800080 5rem); }
h3 { margin: 0; color: #0ff; font-size: 1.5rem; }
article p { margin: 0 0 .5rem; font-size: .85rem; }
table { width: 100%; border-collapse: collapse; color: #ff0; }
tr:first-child { color: #0ff; }
th { width: 2ch; padding-right: .75rem; color: #fff; text-align: right; }
td { text-align: left; overflow-wrap: anywhere; }
td:last-child { padding-left: .75rem; text-align: right; white-space: nowrap; }
</style>
<h1>BRISKAMOT <small>World Ranking</small></h1>
)";

// Works byte by byte: '<' becomes "&#60;", while the bytes of a longer UTF-8 character match no
// markup and pass unchanged.
std::string escaped(std::string_view text) {
    constexpr std::string_view markup = "&<>\"'";
    std::string html;
    for (const char c : text) {
        if (markup.find(c) == std::string_view::npos)
            html += c;
        else
            html += fmt::format("&#{};", int{c});
    }
    return html;
}

/// A mode id is one more than the four mode flags read as a binary number.
std::string mode_description(std::int64_t mode) {
    // Mode 7 gives 6, which is 4 + 2: "15 min, Beginner". Mode 1 gives 0, so no flag is set and
    // the text is "No limit".
    constexpr std::pair<int, std::string_view> flags[] = {
        {8, "50 shots"}, {4, "15 min"}, {2, "Beginner"}, {1, "Random"}};
    std::vector<std::string_view> names;
    for (const auto& [bit, name] : flags)
        if ((mode - 1) & bit) names.push_back(name);
    return names.empty() ? "No limit" : fmt::to_string(fmt::join(names, ", "));
}

std::string card(const ranking_key& key, const std::vector<ranking_row>& rows) {
    auto html = fmt::format("<article><h3>Level {}</h3><p>{}</p><table>\n", key.level, mode_description(key.mode));
    for (const auto& row : rows)
        html += fmt::format("<tr><th>{}<td>{}<td>{}\n", row.rank, escaped(row.name), row.score);
    return html + "</table></article>\n";
}

} // namespace

std::string rankings_page(score_store& store) {
    const auto rankings = store.rankings();
    std::string html{page_top};
    if (rankings.empty()) html += "<p>No scores yet. Finish a game and press Ranking to be the first!</p>\n";
    for (const auto& language : ranked_languages) {
        std::string cards;
        // A ranking whose language is not in the list matches no pass of the outer loop, and so is
        // not shown.
        for (const auto& key : rankings)
            if (key.language == language.code) cards += card(key, store.best_rows(key, rows_shown));
        if (!cards.empty()) html += fmt::format("<h2>{}</h2>\n<section>\n{}</section>\n", language.name, cards);
    }
    return html + "</html>\n";
}

// Apart from the atomic count, the members have no lock, so two calls must not overlap.
std::shared_ptr<const std::string> rankings_cache::page(clock::time_point now) {
    constexpr std::chrono::seconds rebuilt_at_most_every{1};
    // Read before the page is built, so that a score that lands meanwhile has it built again.
    const auto landed = landed_.load(std::memory_order_acquire);
    // With a page built at 10.0 s and a score landing at 10.2 s, a call at 10.5 s still gets the
    // old page, and one at 11.0 s builds anew.
    if (!page_ || (landed != landed_before_ && now - built_ >= rebuilt_at_most_every)) {
        // A new string replaces the old one, which replies still being sent may share. If building
        // throws, the time and count below stay as they were, so the next call tries again.
        page_ = std::make_shared<const std::string>(rankings_page(store_));
        built_ = now;
        landed_before_ = landed;
    }
    return page_;
}

} // namespace briskamot::server

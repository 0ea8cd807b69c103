/*
 * Finds the words on the lines that a swap touches, gives them their points, and later clears
 * their letters. Each line becomes a text whose positions match its cells, so a word's start leads
 * back to the board. Points are read from the board, so `search_words` must run before
 * `destroy_found_letters` empties it. Where two words cross, the shared letter counts for both but
 * is cleared once.
 */
#include "board/rules/word_search.h"

#include <string_view>

namespace briskamot {
namespace {

std::vector<board_line> lines_through(cell held, cell target) {
    std::vector lines{row_of(held), column_of(held)};
    // A line that both cells share is taken once, or its words would score twice. Two cells of the
    // same row give three lines: that row and both columns.
    if (target.row != held.row) lines.push_back(row_of(target));
    if (target.column != held.column) lines.push_back(column_of(target));
    return lines;
}

std::string get_text(const board_grid& board, board_line line) {
    std::string text;
    for (int position = 0; position < board_size; ++position) text += board[line.at(position)].v_letter;
    return text;
}

/// Empty when no word begins the text. A word never crosses a black box.
std::string_view longest_word_at(std::string_view text, const word_lists& words) {
    // Shortens the text from the right, so the longest word wins and shorter ones inside it at the
    // same start are not reported.
    for (text = text.substr(0, text.find(block_letter)); text.size() >= shortest_word; text.remove_suffix(1))
        if (words.contains(text)) return text;
    return {};
}

/// The last letter of a word may begin the next one, so a line holds two words at most.
void add_words_in_line(shot_result_table& found, board_line line, std::string_view text, const word_lists& words) {
    for (std::size_t start = 0; start + shortest_word <= text.size();) {
        const auto word = longest_word_at(text.substr(start), words);
        if (!word.empty()) found.push_back({std::string{word}, line, static_cast<int>(start)});
        // Goes on from the word's last letter: a four-letter word at 0 continues at 3. This relies
        // on `shortest_word` being at least 2, since a one-letter word would keep the loop in
        // place.
        start += word.empty() ? 1 : word.size() - 1;
    }
}

int get_word_score(const found_word& word, const board_grid& board, const language_tables& tables) {
    int points = 0;
    for (const cell at : word.cells())
        if (!board[at].v_unswapable) points += get_letter_score(get_letter_indice(board[at].v_letter), tables);
    return points;
}

} // namespace

std::vector<cell> found_word::cells() const {
    std::vector<cell> span;
    for (int i = 0; i < std::ssize(text); ++i) span.push_back(line.at(start + i));
    return span;
}

shot_result_table search_words(const board_grid& board, cell held, cell target, const language_tables& tables) {
    shot_result_table found;
    for (const board_line line : lines_through(held, target))
        add_words_in_line(found, line, get_text(board, line), tables.g_list_words);
    for (found_word& word : found) word.points = get_word_score(word, board, tables);
    return found;
}

std::vector<cell> destroy_found_letters(board_grid& board, const shot_result_table& words) {
    std::vector<cell> emptied;
    for (const found_word& word : words) {
        for (const cell at : word.cells()) {
            // A letter shared with an earlier word is already gone, so its cell is not listed
            // twice.
            if (!board[at].is_letter()) continue;
            board[at] = {};
            emptied.push_back(at);
        }
    }
    return emptied;
}

} // namespace briskamot

/*
 * Appends the texts around the board and the guides of a swap to a draw list, reading the game
 * without changing it. draw_hud chooses between one line for each player and a single score with
 * its best, then adds the shot counter and the clock in both cases. draw_guides stands apart and
 * needs only the held letter.
 */
#include "board/hud.h"

#include "board/board_geometry.h"
#include "ui/outlined_text.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

void draw_score(draw_list& list, const language_tables& tables, const game_state& game, bool has_target) {
    std::string score = fmt::format("{} = {}", tables.text(ui_text::score), game.v_score);
    // With 40 points and a minimum of 100 for the level, the text ends in "40 / 100".
    if (has_target) score += fmt::format(" / {}", v_score_min(game.level));
    draw_outlined_text(list, {std::move(score), {20, 5}, {font::font_default_big, colour::yellow}});
}

void draw_highscore(draw_list& list, const language_tables& tables, int highscore) {
    draw_outlined_text(
        list,
        {fmt::format("({} = {})", tables.text(ui_text::best_score), highscore), {96, 64}, {.colour = colour::yellow}});
}

void draw_player_scores(draw_list& list, const language_tables& tables, const game_state& game) {
    constexpr std::array names{ui_text::yellow, ui_text::green, ui_text::blue, ui_text::red};
    // Players count from 1 and the arrays from 0, hence index + 1. The lines stand 46 apart, so
    // the third is at 92. There are four names, and at() throws for a fifth player.
    for (int index = 0; index < game.multiplayer; ++index) {
        const bool current = index + 1 == game.v_player_current;
        const text_style style{current ? font::font_player_current : font::font_player, player_colour(index + 1),
                               current ? 3 : 2};
        draw_outlined_text(list, {fmt::format("{} = {}", tables.text(names.at(index)), game.v_player_score.at(index)),
                                  {20, 46.0 * index},
                                  style});
    }
}

void draw_counters(draw_list& list, const game_state& game, const game_modes& modes) {
    std::string shots = std::to_string(game.v_shots_current);
    // A count of 3 and a maximum of 20 would give "3/20"; without a shot limit, or with several
    // players, the 3 stands alone.
    if (modes.mod_turnbased && !game.is_multiplayer()) shots += '/' + std::to_string(configuration::g_shots_max);
    draw_outlined_text(list, {std::move(shots), centre_of({0, 0}) + point{-64, -120}, {font::font_counter}});
    draw_outlined_text(list, {clock_text(game.clock, clock_kind_of(modes, game.multiplayer)),
                              centre_of({0, 0}) + point{528, -120},
                              {.face = font::font_counter, .align = alignment::right}});
}

/// One mark beside the cell's row and one above its column, both pointing into the board.
void mark_lines(draw_list& list, cell at, sprite mark, double outside, rgb tint) {
    // The mark above keeps the cell's x and the mark beside it keeps the cell's y; `outside` is
    // their distance from the edge of the cells area.
    const point centre = centre_of(at);
    list.push_back(sprite_draw{.image = mark, .at = {centre.x, cells_area.top - outside}, .angle = 270, .tint = tint});
    list.push_back(sprite_draw{.image = mark, .at = {cells_area.left - outside, centre.y}, .tint = tint});
}

} // namespace

// The number must be 1 to 4: 0 turns into a huge index and, like 5, makes at() throw.
rgb player_colour(int player) {
    constexpr std::array colours{colour::yellow, colour::dark_green, colour::blue, colour::red};
    return colours.at(player - 1);
}

void draw_hud(draw_list& list, const language_tables& tables, const game_state& game, const game_modes& modes,
              int highscore) {
    if (game.is_multiplayer()) {
        draw_player_scores(list, tables, game);
    } else {
        draw_score(list, tables, game, modes.limited());
        if (highscore > 0) draw_highscore(list, tables, highscore);
    }
    draw_counters(list, game, modes);
}

void draw_guides(draw_list& list, const held_letter& held) {
    // The start cell is marked in any case, the other cell only while the letters are swapped. The
    // white marks enter the list before the coloured ones.
    if (held.swapped()) mark_lines(list, held.at, sprite::s_helper, 20, colour::white);
    mark_lines(list, held.start, sprite::s_helper, 20, colour::white);
    if (held.swapped()) mark_lines(list, held.at, sprite::s_but_next, 24, colour::magenta);
    mark_lines(list, held.start, sprite::s_but_next, 24, colour::cyan);
}

} // namespace briskamot

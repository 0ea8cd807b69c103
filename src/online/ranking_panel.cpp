/*
 * Lays out the dialog with the world's best row, the rows around the player's new score and the
 * ways onward. The page is filled from top to bottom, so the order of the calls is the order on
 * screen. The play-again buttons are shared with the server error dialog.
 */
#include "online/ranking_panel.h"

#include "board/game_manager.h"
#include "ui/panel_layout.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

// Counts the best row too: of nine rows, 0 to 5 are shown and 6 to 8 are left out.
constexpr std::size_t most_rows = 6;

} // namespace

void o_panel_ranking::show_ranking(const std::vector<ranking_row>& rows) {
    position = end_of_game_centre;
    auto page = lay_out({.width = 700, .step = -8});
    page.title(text(ui_text::world_ranking));
    page.line(text(ui_text::score_saved));
    page.gap(8);
    page.line(fmt::format("{} {}:", text(ui_text::best_score), text(ui_text::worldwide)), {colour::yellow});
    add_row(page, rows.front());
    if (rows.size() > 1) {
        page.gap(8);
        page.line(text(ui_text::your_world_score));
    }
    for (std::size_t row = 1; row < std::min(rows.size(), most_rows); ++row) add_row(page, rows[row]);

    // Measured before the first button goes in, with a fixed allowance of three, so the height
    // given to centre does not depend on which optional buttons follow.
    const int content_height = page.reach() + 24 + 3 * panel_layout::button_pitch;
    if (has_social_network(ui.platform.system.type())) page.button({dialog_button_code::social_post});
    add_play_again_buttons(page, scene());
    page.gap(panel_layout::group_gap);
    page.button({dialog_button_code::main_menu});
    page.centre(content_height);
    page.star_rain();
}

void o_panel_ranking::add_row(panel_layout& page, const ranking_row& row) {
    page.entry(fmt::format("{} {}: {}", text(ui_text::rank), row.rank, row.name), row.score,
               row.is_new ? colour::cyan : colour::yellow);
}

void add_play_again_buttons(panel_layout& page, const stage& scene) {
    const auto* game = scene.find<o_manager_game>();
    if (game && game->records().result.v_create_but_next) page.button({dialog_button_code::next_level});
    page.button({dialog_button_code::restart});
}

} // namespace briskamot

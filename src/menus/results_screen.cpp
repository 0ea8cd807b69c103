// The results of a one-player game: the verdict, the records that it beat, and the device's own.
#include "board/game_manager.h"
#include "menus/flow_panel.h"
#include "online/ranking_panel.h"
#include "shell/device_records.h"
#include "ui/panel_layout.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

/// What is said to a winner. The second line may be empty.
std::pair<std::string, std::string> praise(const ui_context& ui, const level_result& result) {
    // The special endings return from inside the switch, so they take precedence over the unlocked
    // level: an expert ending with a new level speaks only of the ending. Only none goes on to the
    // general congratulations below.
    switch (result.v_endgame_state) {
    case endgame_state::none: break;
    case endgame_state::beginner: return {ui.text(ui_text::game_finished), ui.text(ui_text::try_without_beginner_mode)};
    case endgame_state::expert:
        return {ui.text(ui_text::finished_without_beginner_mode), ui.text(ui_text::go_play_on_tv)};
    case endgame_state::beginner_in_other_language:
        return {ui.text(ui_text::several_languages_as_beginner), ui.text(ui_text::try_without_my_help)};
    case endgame_state::expert_in_other_language:
        return {ui.text(ui_text::several_languages_without_help), std::string{configuration::g_titre} + "!!!"};
    }
    return {ui.text(ui_text::congratulations), result.v_new_level ? ui.text(ui_text::level_unlocked) : ""};
}

} // namespace

// The order of the calls is the order on the page: verdict, beaten records, device records, then
// the buttons. The helpers add to the page that is passed to them and leave centring to this
// method, which needs the final height.
void o_panel_others::show_game_results(point centre) {
    shows_results_ = true;
    position = centre;
    auto page = lay_out({.width = 600, .step = -8});
    add_verdict(page);
    add_new_records(page);
    for (const auto kind : {record_kind::highscore, record_kind::bestshot}) add_device_record(page, kind);
    page.button({dialog_button_code::post_for_ranking});
    add_play_again_buttons(page, scene());
    page.button({dialog_button_code::main_menu});
    // The height given is what the page has reached plus one more button pitch.
    page.centre(page.reach() + panel_layout::button_pitch);
    page.star_rain();
    enable_buttons<o_result>(scene());

    if (game().records().result.v_level_succeed)
        ui.sounds.play_victory_music();
    else
        ui.sounds.play_defeat_music();
    // Written after a win and a loss alike.
    ui.account().account_data_write("ingame", 0);
}

void o_panel_others::add_verdict(panel_layout& page) {
    const level_result& result = game().records().result;
    if (!result.v_level_succeed) {
        // A loss that was not caused by the clock is put down to the shots.
        page.title(text(ui.state.g_end_by_time ? ui_text::time_elapsed : ui_text::shots_exhausted), {colour::dark_red});
        page.plate();
        // A defeat ends here, so praise is asked for only after a success.
        return page.line(text(ui_text::you_can_do_it));
    }
    const auto [first, second] = praise(ui, result);
    page.title(text(ui_text::victory), {colour::green});
    page.line(first);
    page.line(second);
}

void o_panel_others::add_new_records(panel_layout& page) {
    const auto add = [&](const personal_best& best, ui_text label, ui_text gain) {
        // The delta is the gain over the former best; zero or less means that the record stands
        // and nothing is printed. A best value of 120 with a delta of 20 prints 120 after its
        // label, then an indented 20 before the gain text.
        if (best.delta <= 0) return;
        page.gap(0);
        page.line(fmt::format("{} {}", text(label), best.value), {colour::cyan});
        page.line(fmt::format("{} {}", best.delta, text(gain)), {colour::yellow, panel_layout::list_indent});
    };
    // Both records are tested separately, so a game can show one, both or neither.
    add(game().records().v_highscore, ui_text::new_best_score, ui_text::best_score_gain);
    add(game().records().v_bestshot, ui_text::new_best_shot, ui_text::best_shot_gain);
}

void o_panel_others::add_device_record(panel_layout& page, record_kind kind) {
    const auto [holder, value] = get_device_best(ui.files, kind, ui.account(), game().state().level);
    // With a single account there is no one on the device to compare with, so the local record is
    // left out.
    if (ui.accounts.account_list_get_nb() < 2) return;
    const ui_text label = kind == record_kind::highscore ? ui_text::best_score : ui_text::best_shot;
    page.gap(0);
    page.line(fmt::format("{} {}:", text(label), text(ui_text::local)));
    // The player's own record is cyan, like a newly beaten one above; one held by another account
    // is yellow. The holder is recognised by name.
    page.entry(holder, std::to_string(value), holder == ui.account().name() ? colour::cyan : colour::yellow);
}

} // namespace briskamot

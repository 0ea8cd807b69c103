#include "app/random_player.h"

#include "board/board_geometry.h"
#include "online/request_panel.h"
#include "ui/keyboard.h"

namespace briskamot {
namespace {

using enum pointer_event::kind;

/// A player who pressed these as often as the others would hardly ever finish anything.
bool leads_away(const push_button* button) {
    using enum dialog_button_code;
    constexpr std::array codes{leave, main_menu, restart, decline_resume, cancel_account_operation, help_topic};
    if (const auto* in_dialog = dynamic_cast<const o_but_panel*>(button))
        return std::ranges::count(codes, in_dialog->v_type) > 0;
    return dynamic_cast<const o_but_ig*>(button) != nullptr;
}

/// These pass quickly, so the player lingers over them and a social log-in hurries to end in them.
bool is_awkward_moment(const ui_context& ui) {
    const auto* game = ui.scene.find<o_manager_game>();
    return (game && game->phase() >= game_phase::announcing) || dynamic_cast<o_panel_request*>(ui.dialogs.top());
}

int points_of(board_grid board, const swap_move& tried, const language_tables& tables) {
    std::swap(board[tried.from], board[tried.to]);
    return score_shot(search_words(board, tried.to, tried.from, tables)).v_score_temp;
}

} // namespace

void random_player::play_frame() {
    // Clicking on, or starting anew, could get the player out of a wait that would never have ended.
    sits_out_the_wait_ &= invariants_.waiting();
    if (player_.machine.system.ended || (!sits_out_the_wait_ && luck_.one_in(frames_between_kills_))) restart_program();
    if (planned_.empty() && !sits_out_the_wait_) plan_gesture();
    if (planned_.empty()) planned_.emplace_back();

    stir_phone_services(player_.machine, luck_, is_awkward_moment(player_.ui()) ? 1 : login_seconds_);
    player_.run_frame(planned_.front());
    planned_.pop_front();
    invariants_.check();
}

void random_player::restart_program() {
    prepare_next_start(player_, luck_);
    player_.restart_program();
    invariants_.program_restarted();
}

void random_player::plan_gesture() {
    if (luck_.one_in(good_manners_))
        plan_mischief();
    else if (invariants_.waiting() && luck_.one_in(2))
        sits_out_the_wait_ = true;
    else
        plan_progress();
    plan_rest(luck_.one_in(is_awkward_moment(player_.ui()) ? 5 : 100) ? 100 : 2 * slowness_);
}

void random_player::plan_progress() {
    const stage& scene = player_.ui().scene;
    const auto* game = scene.find<o_manager_game>();
    if (game && game->takes_input() && !luck_.one_in(5)) return plan_shot();
    if (scene.find<obj_keyboard>() && luck_.one_in(2)) return plan_name();

    auto buttons = pressable_buttons(scene);
    if (!luck_.one_in(4)) std::erase_if(buttons, leads_away);
    if (!buttons.empty()) plan_click(luck_.pick(buttons)->position);
}

void random_player::plan_mischief() {
    const point at = anywhere();
    switch (luck_.between(0, 8)) {
    case 0: return plan_click(at);
    case 1: return plan_drag(at, anywhere());
    case 2: return plan(pointer_event{luck_.pick({move, press, release}), at});
    case 3: return plan(pointer_event{right_release, at});
    case 4: return planned_.push_back({.suspended = true});
    case 5: return plan_key(luck_.pick({key::backspace, key::delete_forward, key::modifier, key::other}));
    case 6: return plan_key(key::character, luck_.pick({U'a', U'Z', U'7', U'@', U' ', U'é', U'\0'}));
    default: return plan_key(key::escape);
    }
}

void random_player::plan_click(point at) {
    plan(pointer_event{press, at});
    plan(pointer_event{release, at});
}

void random_player::plan_drag(point from, point to) {
    plan(pointer_event{press, from});
    plan_rest(3);
    plan(pointer_event{move, to});
    plan_rest(12);
    if (luck_.one_in(2 * good_manners_)) plan_mischief();
    plan(pointer_event{release, to});
}

void random_player::plan_name() {
    for (auto left = player_.ui().scene.find<obj_keyboard>()->v_string().size(); left > 0; --left)
        plan_key(key::backspace);
    for (const char letter : std::string_view{luck_.one_in(10) ? "NEW" : luck_.pick(player_names)})
        plan_key(key::character, letter);
}

void random_player::plan_key(key which, char32_t typed) {
    plan(key_event{which, typed});
    plan(key_event{which, typed, true});
}

/// The best of a few swaps: trying them all would take longer than the game does.
void random_player::plan_shot() {
    swap_move best{.points = -1};
    for (int tries = luck_.pick({1, 12, 12}); tries > 0; --tries) {
        swap_move tried{luck_.pick(all_cells), luck_.pick(all_cells)};
        tried.points = points_of(player_.state().board, tried, player_.ui().language);
        if (tried.points > best.points) best = tried;
    }
    plan_drag(centre_of(best.from), centre_of(best.to));
}

void random_player::plan_rest(int most_frames) {
    planned_.resize(planned_.size() + luck_.between(0, most_frames));
}

/// In a frame of its own, or in the same one as what came before.
void random_player::plan(const input_event& event) {
    if (planned_.empty() || luck_.one_in(2)) planned_.emplace_back();
    planned_.back().events.push_back(event);
}

/// On something, be it disabled or covered, or at any place on the screen or a little beyond.
point random_player::anywhere() {
    if (luck_.one_in(2)) return luck_.pick(player_.ui().scene.all<instance>())->position;
    return {luck_.real(-50, screen_width + 50), luck_.real(-50, screen_height + 50)};
}

} // namespace briskamot

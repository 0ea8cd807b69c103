/*
 * Checks a running game between frames and throws std::runtime_error at the first rule that does
 * not hold. The constructor hooks the device's file writes, so that the names of changed files
 * gather in written_, and check() looks again at those files alone. Much of what is checked
 * compares now with before: the frames without a way forward, whether the game was at rest, the
 * state in which it finished and the last content of the record files are all kept from one call
 * to the next. The frame count means something only if check() runs once a frame.
 */
#include "app/invariants.h"

#include "board/rules/pending_game.h"
#include "menus/menu_buttons.h"
#include "ui/panel.h"

#include <strings.h>

#include <stdexcept>
#include <utility>

namespace briskamot {
namespace {

/// A score that has to register its account first takes four requests, and the game waits 105 frames for each.
constexpr int longest_wait = 4 * 105 + 30;

void require(bool condition, std::string_view otherwise) {
    if (!condition) throw std::runtime_error{std::string{otherwise}};
}

// Being enabled and on the screen is not enough: the stage must also name this very button as what
// lies at its position, so one that is covered there does not count.
bool is_pressable(const push_button& button, const stage& scene) {
    return button.enabled() && screen_area.contains(button.position) && scene.instance_at(button.position) == &button;
}

template <class Kind>
bool can_press(const stage& scene) {
    return std::ranges::any_of(scene.all<Kind>(), [&](const Kind* button) { return is_pressable(*button, scene); });
}

/// A button that only gives the game up does not count, nor does one behind the front dialog.
bool has_way_forward(const ui_context& ui, const o_manager_game* game) {
    // A dialog decides alone. The result is returned here, so a board that would take input behind
    // it does not help.
    if (const o_panel* dialog = ui.dialogs.top())
        return std::ranges::any_of(ui.scene.all<o_but_panel>(), [&](const o_but_panel* button) {
            return button->v_panel_id.get() == dialog && is_pressable(*button, ui.scene);
        });
    return game ? game->takes_input() || can_press<o_but_nextplayer>(ui.scene) : can_press<o_but_menu>(ui.scene);
}

/// The phone shows its own log-in screen, and the first menu waits for as long as that takes.
bool awaits_first_social_log_in(const ui_context& ui) {
    // Both conditions come before the search for the manager, whose result is used without a null
    // check.
    if (ui.g_options_map.facebook_registered != -1 || !ui.platform.social) return false;
    return ui.scene.find<o_manager_facebook>()->logging_in();
}

/// The name entry refuses a name that the device has, but lets "ana" through, whom the server then calls "Ana".
bool was_typed_in_another_case(const std::string& name, const scripted_http& http) {
    // With a slot named "Ana", a sent body that equals name_object("Ana") in all but case counts,
    // and an identical one does not.
    const std::string usual = name_object(name);
    return std::ranges::any_of(http.sent, [&](const sent_request& request) {
        return request.body != usual && strcasecmp(request.body.c_str(), usual.c_str()) == 0;
    });
}

// Records and progress, such as "en_1010_current". Other numbers, such as "DB_id", may fall.
bool only_grows(const std::string& key) {
    return key.ends_with("_current") || key.ends_with("_highscore") || key.ends_with("_bestshot") ||
           key.starts_with("achievement_") || key == "nbFinishedGames";
}

} // namespace

std::vector<push_button*> pressable_buttons(const stage& scene) {
    auto buttons = scene.all<push_button>();
    std::erase_if(buttons, [&](const push_button* button) { return !is_pressable(*button, scene); });
    return buttons;
}

invariants::invariants(player& watched) : watched_{watched} {
    // Files that are there from the start count as written, so that the check at the end of the
    // constructor takes them as the first state to compare with.
    for (const auto& [name, bytes] : watched_.machine.files.contents) written_.insert(name);
    // The callback holds this object's address, so the object must not move and must outlive the
    // writes.
    watched_.machine.files.after_write = [this](const std::string& name) { written_.insert(name); };
    check_files();
}

void invariants::check() {
    auto* game = watched_.ui().scene.find<o_manager_game>();
    check_way_forward(game);
    if (game) check_game(*game);
    if (!written_.empty()) check_files();
}

void invariants::check_way_forward(const o_manager_game* game) {
    const ui_context& ui = watched_.ui();
    // One frame with a way forward sets the count back to 0. The limit is 4 * 105 + 30 = 450, so
    // the 451st frame in a row without one throws.
    frames_waited_ = has_way_forward(ui, game) || awaits_first_social_log_in(ui) ? 0 : frames_waited_ + 1;
    require(frames_waited_ <= longest_wait, "The player is left with nothing to press");
}

void invariants::check_game(o_manager_game& game) {
    const ui_context& ui = watched_.ui();
    require(!game.takes_input() || is_full(game.state().board), "A board with holes takes input");
    require(ui.accounts.current_account_is_loaded(), "The game is played by an account that is not the current one");
    require(ui.account().language_current() == ui.language.language, "The game has another language's words");
    check_end_is_final(game);

    // The exchange stores the new value and yields the old, so the comparison with the saved game
    // runs only as the game comes to rest, not in each frame of rest. A held pointer ends the
    // rest, and letting go begins another.
    const bool was_at_rest = std::exchange(at_rest_, game.takes_bonus() && !ui.scene.pointer().down);
    if (at_rest_ && !was_at_rest) check_game_is_saved(game.state());
}

/// A swap that stands without a shot shows here too.
void invariants::check_game_is_saved(const game_state& game) const {
    auto saved = read_pending_game(watched_.ui().account().text("pendingMap").value_or(""));
    require(saved.has_value(), "The saved game cannot be read");
    // The clock may have run on since the game was saved, so it is made equal before the rest is
    // compared.
    saved->game.clock = game.clock;
    require(saved->game == game, "The game is not the one that was saved");
}

void invariants::check_end_is_final(o_manager_game& game) {
    // The first check that sees the finished phase stores the game and its state. Later ones
    // demand the same phase and an equal state.
    if (finished_) {
        require(game.phase() == game_phase::finished && game.state() == final_state_, "A finished game goes on");
    } else if (game.phase() == game_phase::finished) {
        finished_ = game;
        final_state_ = game.state();
    }
}

void invariants::check_files() {
    // A change in the list can rename or empty any slot, so it has them all checked, even those
    // whose own file was not written.
    const bool list_changed = written_.contains("account_list.json");
    for (int slot = 1; slot <= slot_count; ++slot)
        if (list_changed || written_.contains(account_file(slot))) check_slot(slot);
    for (const char* file : {"highscores_data.json", "bestshots_data.json", "achievement_data.json"})
        if (written_.contains(file)) check_nothing_fell(file);
    written_.clear();
}

void invariants::check_slot(int slot) {
    const profile& accounts = watched_.ui().accounts;
    const std::string file = account_file(slot);
    if (!accounts.slot_is_named(slot)) {
        kept_.erase(file); // Whoever comes next starts afresh.
        return;
    }
    // This must come before the next check, since it puts the file's new content into kept_, where
    // the id and the name are then looked up.
    check_nothing_fell(file);
    const std::string name = accounts.account_list_get_name(slot);
    require(kept_[file]["id"] == slot && kept_[file]["name"] == name, file + " holds another account");
    if (was_typed_in_another_case(name, watched_.machine.http)) return;
    for (int other = 1; other <= slot_count; ++other)
        require(other == slot || accounts.account_list_get_name(other) != name, name + " has two slots");
}

void invariants::check_nothing_fell(const std::string& file) {
    const json map = parse_json(watched_.machine.files.contents.at(file)).at("map");
    // A file that is new to kept_ has no items yet, so it is only recorded. Later a missing key
    // counts as a fall, while an equal value passes.
    for (const auto& [key, before] : kept_[file].items())
        if (before.is_number() && only_grows(key))
            require(map.contains(key) && map[key] >= before, key + " has fallen in " + file);
    kept_[file] = map;
}

} // namespace briskamot

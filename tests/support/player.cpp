/*
 * Runs the whole program one frame at a time on a headless device and turns a person's gestures
 * into pointer and key events. Time passes only in run_frame, which keeps the draw list of that
 * frame. Searches read this list, and clicks also ask the scene which button lies under the point,
 * so that a click goes where a person could have clicked. Waits test a condition between frames
 * and throw when it stays false.
 */
#include "support/player.h"

#include "board/board_geometry.h"
#include "board/rules/pending_game.h"
#include "platform/text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace briskamot {
namespace {

// screen_ is a reference, so it needs a list to refer to before the first frame has been drawn.
const draw_list nothing_drawn;

settings test_settings() {
    settings chosen{server_url, "http://scores.test/rankings", "dictionary.test", "http://scores.test/picture.png"};
    for (int type = 0; type < achievement_count; ++type)
        chosen.android_achievement_ids.push_back(fmt::format("android_{}", type));
    return chosen;
}

// Searches from the back, because what is drawn later covers what was drawn earlier. The result
// points into the list, so look it up again after a frame has run.
template <class Command, class Test>
const Command* front_most(const draw_list& list, Test test) {
    for (auto command = list.rbegin(); command != list.rend(); ++command)
        if (const auto* drawn = std::get_if<Command>(&*command); drawn && test(*drawn)) return drawn;
    return nullptr;
}

} // namespace

// The machine is declared before the program, so it is built first and outlives it.
player::player(device own) : machine{std::move(own)}, screen_{nothing_drawn} {
    restart_program();
}

void player::restart_program() {
    // The old list came from the program that is about to be destroyed, so the reference is moved
    // off it first. The machine's files are left alone, which is how a saved game gets through a
    // restart.
    screen_ = nothing_drawn;
    machine.audio.stop_all();
    machine.http.on_their_way.clear();
    machine.system.ended = false;
    program_ = std::make_unique<program>(machine.outside_world(), test_settings());
}

// Sound and network advance after the program, so a request made in this frame already gets this
// frame's tick. The hook comes last and sees the result of all three.
void player::run_frame(const frame_input& input) {
    screen_ = program_->run_frame(input);
    machine.audio.tick();
    machine.http.tick();
    if (after_frame) after_frame(input);
}

void player::wait(int frames) {
    while (frames-- > 0) run_frame();
}

// The condition is tested before each frame: if it holds already, no frame runs and the result is
// 0. With most_frames at 2 it is tested after 0, 1 and 2 frames.
int player::wait_until(const std::function<bool()>& condition, const std::string& what, int most_frames) {
    for (int frames = 0; frames <= most_frames; ++frames) {
        if (condition()) return frames;
        run_frame();
    }
    throw std::runtime_error{fmt::format("Waited in vain for {}. On screen: {}", what, fmt::join(texts(), " | "))};
}

int player::wait_for(const std::string& text, int most_frames) {
    return wait_until([&] { return sees(text); }, '"' + text + '"', most_frames);
}

std::vector<std::string> player::texts() const {
    std::vector<std::string> shown;
    for (const draw_command& command : screen())
        if (const auto* drawn = std::get_if<text_draw>(&command)) shown.push_back(drawn->text);
    return shown;
}

const text_draw* player::find(const std::string& text) const {
    return front_most<text_draw>(screen(), [&](const text_draw& drawn) { return drawn.text == text; });
}

const sprite_draw* player::find(sprite image) const {
    return front_most<sprite_draw>(screen(), [&](const sprite_draw& drawn) { return drawn.image == image; });
}

// The same words may also stand in plain text, so a text counts only if a push button lies under a
// point just inside it.
std::optional<point> player::place_of(const std::string& label) const {
    const auto middle = [](const text_draw& drawn) { return drawn.at + point{2, 20}; };
    const auto* drawn = front_most<text_draw>(screen(), [&](const text_draw& each) {
        return each.text == label && dynamic_cast<push_button*>(ui().scene.instance_at(middle(each)));
    });
    return drawn ? std::optional{middle(*drawn)} : std::nullopt;
}

std::optional<point> player::place_of(sprite icon) const {
    return sees(icon) ? std::optional{find(icon)->at} : std::nullopt;
}

// Takes the empty result of a failed place_of, so can_click is simply false for a label or icon
// that isn't drawn.
bool player::enabled_at(std::optional<point> at) const {
    if (!at || !screen_area.contains(*at)) return false;
    const auto* button = dynamic_cast<push_button*>(ui().scene.instance_at(*at));
    return button && button->enabled();
}

void player::click(const std::string& label) {
    wait_until([&] { return can_click(label); }, "the button \"" + label + '"');
    // No frame has run since the wait ended, so the place is sure to be found again.
    click_at(*place_of(label));
}

void player::click(sprite icon) {
    wait_until([&] { return can_click(icon); }, fmt::format("the button with icon {}", static_cast<int>(icon)));
    click_at(*place_of(icon));
}

void player::click_at(point at) {
    run_frame({{pointer_event{pointer_event::kind::press, at}, pointer_event{pointer_event::kind::release, at}}});
}

void player::tick_box(ui_text label) {
    const auto box = [&] { return find(text(label))->at + point{-24, 21}; };
    // The label must be seen first, because box() follows the pointer that find returns.
    wait_until([&] { return sees(label) && enabled_at(box()); }, "the box \"" + text(label) + '"');
    click_at(box());
}

// All characters arrive in one frame, one event per code point, so "Zoë" makes three events.
void player::type(std::string_view text) {
    frame_input input;
    for (const char32_t character : decode_utf8(text)) input.events.emplace_back(key_event{key::character, character});
    run_frame(input);
}

void player::wait_for_main_menu() {
    wait_until([&] { return can_click(ui_text::play_alone); }, "the main menu");
}

void player::start_level(int level, int players) {
    if (players == 0) {
        click(ui_text::play_alone);
    } else {
        click(ui_text::multiplayer);
        click(std::to_string(players));
        click(ui_text::ok);
    }
    click(std::to_string(level));
    wait_for_deal();
}

void player::wait_for_deal() {
    // The room is checked first, because game() throws while there is no game.
    wait_until([&] { return ui().in_room(room::room_game) && game().phase() != game_phase::building; }, "the deal");
}

void player::wait_for_board() {
    wait_until([&] { return game().takes_bonus(); }, "the board");
}

void player::drag(cell from, cell to) {
    wait_for_board();
    press_at(centre_of(from));
    move_to(centre_of(to));
    wait(8);
}

void player::swap(cell from, cell to) {
    drag(from, to);
    release_at(centre_of(to));
}

// Tries each pair once on a copy of the board and swaps it back after scoring. On 36 movable
// letters that makes 36 * 35 / 2 = 630 moves. It throws rather than return an empty list, which
// best_swap and worst_swap could not take a maximum or minimum of.
std::vector<swap_move> player::possible_swaps() const {
    board_grid board = state().board;
    const auto movable = [&](cell at) { return board[at].is_letter() && !board[at].v_unswapable; };
    std::vector<swap_move> moves;
    for (auto from = all_cells.begin(); from != all_cells.end(); ++from) {
        for (auto to = from + 1; to != all_cells.end(); ++to) {
            if (!movable(*from) || !movable(*to)) continue;
            std::swap(board[*from], board[*to]);
            moves.push_back({*from, *to, score_shot(search_words(board, *to, *from, ui().language)).v_score_temp});
            std::swap(board[*from], board[*to]);
        }
    }
    if (moves.empty()) throw std::runtime_error{"No two letters can be swapped"};
    return moves;
}

// Among equal scores the first pair in the order of all_cells wins, so the choice is repeatable.
swap_move player::best_swap() const {
    return std::ranges::max(possible_swaps(), {}, &swap_move::points);
}

swap_move player::worst_swap() const {
    return std::ranges::min(possible_swaps(), {}, &swap_move::points);
}

void player::play(const swap_move& move) {
    swap(move.from, move.to);
    // A shot may stay in the resolving phase until Next is pressed, so that button ends the wait
    // too.
    wait_until([&] { return game().phase() != game_phase::resolving || can_click(ui_text::next); }, "the shot's end");
}

o_manager_game& player::game() const {
    auto* controller = ui().scene.find<o_manager_game>();
    if (!controller) throw std::runtime_error{"No game is being played"};
    return *controller;
}

// Only the file changes. A program that is already running has to be restarted before it offers
// the game.
void store_saved_game(device& machine, const game_state& game) {
    machine.files.change(account_file(1), {{"ingame", 1}, {"pendingMap", pending_game_text(game)}});
}

} // namespace briskamot

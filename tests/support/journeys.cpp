/*
 * Provides steps for whole journeys through the program: server scripts, devices with prepared
 * accounts, and actions a player takes through the interface. The player helpers click and type,
 * and read dialogs from the draw commands of the current screen. They build on one another:
 * await_dialog ends in read_dialog, which uses dialog_texts, and finish_game starts with
 * resume_before_last_shot.
 */
#include "support/journeys.h"

#include "online/protocol.h"
#include "ui/keyboard.h"

#include <fmt/format.h>
#include <zlib.h>

namespace briskamot {

server_script always(std::string body, int delay) {
    return [=](const sent_request&) { return scripted_reply{.body = body, .delay = delay}; };
}

server_script server_knowing(const text_list& names) {
    server_script server = real_server();
    // The script is called directly, without a player. Its copies share one store, so the names
    // are known to the returned script as well.
    for (const std::string& name : names) server({.path = "/user/new", .body = name_object(name)});
    return server;
}

server_script except_for(std::string special, server_script script, server_script otherwise) {
    return [=](const sent_request& request) { return request.path == special ? script(request) : otherwise(request); };
}

// Scores fall by 10 for each rank, so rank 1 has 990 and rank 3 has 970. A new_rank outside 1 to
// rows marks no row as new.
std::string ranking_reply(int rows, int new_rank) {
    text_list entries;
    for (int rank = 1; rank <= rows; ++rank)
        entries.push_back(fmt::format(R"({{"scoreRank":{0},"userName":"P{0}","scoreValue":{1},"scoreNew":{2}}})", rank,
                                      1000 - 10 * rank, rank == new_rank));
    return fmt::format(R"({{"entries":[{}]}})", fmt::join(entries, ","));
}

device shared_device() {
    device made = device::with_account("Ana");
    made.add_account(2, "Bob", "en");
    return made;
}

device played_offline() {
    device made = shared_device();
    // With DB_id 0 the account is unregistered, and mod_beginner 0 is the third digit of the 1000
    // in the keys below.
    made.files.change(account_file(1), {{"DB_id", 0},
                                        {"mod_beginner", 0},
                                        {"en_1000_current", 4},
                                        {"en_1000_3_highscore", 612},
                                        {"pendingMap", "a saved game"}});
    return made;
}

text_list dialog_texts(const player& someone) {
    text_list shown;
    bool inside = false;
    for (const draw_command& command : someone.screen()) {
        if (const auto* box = std::get_if<box_draw>(&command)) {
            // A dressed box begins a dialog and drops the texts of one drawn before it, so only
            // the last one on the screen is returned.
            if (box->dressed) shown.clear();
            inside = box->dressed || (inside && box->fill != colour::dark_grey); // An achievement is no part of it.
        }
        if (const auto* drawn = std::get_if<text_draw>(&command); drawn && inside) shown.push_back(drawn->text);
    }
    return shown;
}

text_list read_dialog(player& someone) {
    someone.wait(11);
    return dialog_texts(someone);
}

text_list await_dialog(player& someone, const std::string& title) {
    const auto is_open = [&] {
        const text_list shown = dialog_texts(someone);
        return !shown.empty() && shown.front() == title;
    };
    someone.wait_until(is_open, "the dialog \"" + title + '"');
    return read_dialog(someone);
}

void open_name_entry(player& someone, ui_text operation) {
    someone.click(ui_text::account);
    someone.click("NEW");
    someone.click(operation);
}

// Needs the keyboard on the screen, as after open_name_entry. The field is emptied first, because
// typing adds to what it holds.
void validate_name(player& someone, const std::string& name) {
    while (!someone.ui().scene.find<obj_keyboard>()->v_string().empty()) someone.hit(key::backspace);
    someone.type(name);
    someone.click(ui_text::validate);
}

void choose_account(player& someone, const std::string& name) {
    someone.click(ui_text::account);
    someone.click(name);
}

void resume_before_last_shot(player& someone, int level, int score) {
    game_state game = new_game(level, 0, {});
    game.v_shots_current = configuration::g_shots_max - 1;
    game.v_score = score;
    // Stored before the restart, because the program offers the saved game when it starts. One
    // shot is left, so the next swap ends the game.
    store_saved_game(someone.machine, game);
    someone.restart_program();
    someone.click(ui_text::yes);
    someone.click(ui_text::play);
}

void finish_game(player& someone, int level, int score) {
    resume_before_last_shot(someone, level, score);
    someone.play(someone.worst_swap());
    someone.wait_for(ui_text::ranking);
}

text_list paths_asked(const player& someone) {
    text_list paths;
    for (const sent_request& request : someone.machine.http.sent) paths.push_back(request.path);
    return paths;
}

std::string with_correct_sum(std::string_view map) {
    // Covers the map exactly as given, so a test can put unusual values behind a valid checksum. A
    // sum of 0xab12 is written as 0000ab12.
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(map.data()), map.size());
    return fmt::format("{{\"crc32\":\"{:08x}\",\"map\":{}}}\n", sum, map);
}

} // namespace briskamot

/*
 * Makes the surroundings of a random run: the device with its accounts, a server that delays and
 * spoils replies, the files before a restart and the phone's services. Chances come from the
 * caller's dice or from one seeded by it, so the same seed and the same order of calls give the
 * same world. random_device() sets up the start, prepare_next_start() then edits the stored files
 * before a restart, and stir_phone_services() changes the machine while the program runs.
 */
#include "app/random_world.h"

#include "board/rules/pending_game.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

/// Nonsense, errors, and sound answers to other questions.
std::string wrong_answer(dice& luck) {
    // The random number makes this a name that is unlikely to have come up before.
    if (luck.one_in(8)) return fmt::format(R"({{"userId":7,"userName":"Stranger{}"}})", luck.next());
    return luck.pick({"", "true", "false", "null", "{}", "<html>\n[502]\xff", R"({"error":"busy"})", R"({"ok":1})",
                      R"({"userId":0})", R"({"userId":-3})", R"({"userId":9,"userName":"NEW"})", R"({"entries":[]})",
                      R"({"entries":[{}]})", R"({"entries":[{"userName":1}]})",
                      R"({"entries":[{"scoreRank":1,"userName":"Zoe","scoreValue":1e99,"scoreNew":true}]})"});
}

// Takes its dice by value, so the number of requests does not shift the draws of the player. The
// temper is drawn once and lasts: 1 spoils each reply, 20 about one in twenty.
server_script moody_server(dice luck) {
    const int good_temper = luck.pick({1, 2, 4, 4, 20});
    const int slowest = luck.pick({3, 60, 130});
    return [=, real = real_server()](const sent_request& request) mutable {
        // The real server is asked first, even if its reply is then dropped. It may thus have
        // carried out a request whose answer does not arrive.
        std::optional<scripted_reply> reply = real(request);
        reply->delay = luck.between(0, slowest);
        if (!luck.one_in(good_temper)) return reply;
        // Of six equal chances, one gives no reply, one a failed status and one half a body. The
        // other three give a wrong answer.
        switch (luck.between(0, 5)) {
        case 0: reply.reset(); break;
        case 1: reply->status = -1; break;
        case 2: reply->body.resize(reply->body.size() / 2); break;
        default: reply->body = wrong_answer(luck);
        }
        return reply;
    };
}

void add_random_account(device& machine, int slot, dice& luck) {
    machine.add_account(slot, player_names[slot - 1], luck.pick({"en", "fr", "es"}));
    machine.files.change(account_file(slot), {{"DB_id", luck.one_in(2) ? slot : 0},
                                              {"tuto", luck.one_in(2) ? -1 : luck.between(0, 6)},
                                              {"mod_timebased", luck.one_in(2)},
                                              {"mod_beginner", luck.one_in(2)}});
}

// Builds the text of a game in which the shots, the clock and the scores all stand close to their
// limits, so that a few moves can end it either way.
std::string endgame(const ui_context& ui, dice& luck) {
    const game_modes modes = ui.account().modes();
    const int level = luck.pick({ui.account().g_progress_level(), luck.between(1, 9), configuration::level_count});
    game_state game = new_game(level, luck.one_in(3) ? luck.between(2, configuration::most_players) : 0, modes);
    game.v_shots_current = configuration::g_shots_max - luck.between(1, 3);
    game.clock = {.v_chrono_frame = clock_minute - luck.between(1, 200)};
    // From 60 points below the level's minimum to 40 above it, so both outcomes come up.
    game.v_score = v_score_min(level) + luck.between(-60, 40);
    // A game for one has multiplayer 0, and the maximum keeps the range from running from 1 down
    // to 0.
    game.v_player_current = luck.between(1, std::max(1, game.multiplayer));
    for (int& score : game.v_player_score) score = configuration::g_score_multi - luck.between(1, 30);
    dealer{modes, luck}.fill_board(game, ui.language);
    return pending_game_text(game);
}

} // namespace

device random_device(dice& luck) {
    device machine;
    if (!luck.one_in(4)) {
        machine = device::with_account();
        // The first slot is always filled, each further one with a chance of one in three. One
        // device in four skips this and has no account.
        for (int slot = 1; slot <= slot_count; ++slot)
            if (slot == 1 || luck.one_in(3)) add_random_account(machine, slot, luck);
    }
    using enum platform_type;
    // ios and android stand here twice, so together they make up half of the draws.
    machine.system.platform = luck.pick({windows, macos, linux_desktop, windows_phone, ios, ios, android, android});
    machine.system.language_code = luck.pick({"en", "fr", "es", "de"});
    machine.system.seed = luck.next();
    machine.http.server = moody_server(dice{luck.next()});

    // The server knows some of the names already.
    for (const char* name : player_names)
        if (luck.one_in(3)) machine.http.server({.path = "/user/new", .body = name_object(name)});
    return machine;
}

void prepare_next_start(player& someone, dice& luck) {
    memory_files& files = someone.machine.files;
    if (luck.one_in(2)) files.contents["0_options.ini"] = "[facebook]\nregistered=1\n";
    // The options above belong to the device and may change without an account. What follows needs
    // the slot of a loaded one.
    if (!someone.ui().accounts.current_account_is_loaded()) return;

    const std::string file = account_file(someone.ui().account().slot());
    if (luck.one_in(2)) files.change(file, {{"DB_id", 0}});
    if (luck.one_in(4)) files.change(file, {{"tuto", luck.between(-1, 6)}});
    if (luck.one_in(4)) files.change(file, {{"language_firstfinished", luck.pick({"en", "fr", "es"})}});
    // Three starts in four find a game to resume, and one in twenty of those finds a text that
    // cannot be parsed.
    if (!luck.one_in(4))
        files.change(file, {{"ingame", 1}, {"pendingMap", luck.one_in(20) ? "{" : endgame(someone.ui(), luck)}});
}

void stir_phone_services(device& machine, dice& luck, int login_seconds) {
    // Drawn anew in each call, so 1 ends the log-in at once and 20 takes twenty calls on average.
    const bool ends = luck.one_in(login_seconds);
    machine.social.login_status = ends ? luck.pick({"AUTHORISED", "DENIED", "FAILED", "FAILED", "IDLE"}) : "PROCESSING";
    // The remaining services change in about one call in a hundred.
    if (!luck.one_in(100)) return;
    machine.games.is_available = luck.one_in(2);
    machine.games.social_replies.push_back({{"googleId", "1"}, {"googleName", luck.pick(player_names)}});
    machine.games.push_replies.push_back({luck.between(0, 1), "register", "42"});
}

} // namespace briskamot

/*
 * Walks a scripted player through the game and hands the draw list of each stop to a visitor under
 * a fixed name. Each leg builds its own device, so legs share nothing but the language, the fonts
 * and the visitor, and none depends on what another left behind. Most stops go through look, which
 * lets the screen settle; passing moments are handed over directly. Rare screens are reached by
 * editing the account file, saving a prepared game or replacing the server, mostly followed by a
 * restart.
 */
#include "support/screen_tour.h"

#include "board/board_geometry.h"
#include "support/journeys.h"
#include "ui/dialog_button.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

// W is among the widest letters, so this name strains the layout wherever names are shown.
const std::string wide_name = "WWWWWWWWWWWWWW";

class tour {
public:
    // The deleter does nothing, because the fonts belong to the caller, who must keep them alive
    // until the tour and its devices are gone.
    tour(std::string language, const font_metrics& fonts, screen_visitor visit)
        : language_{std::move(language)}, fonts_{&fonts, [](const font_metrics*) {}}, visit_{std::move(visit)} {}

    void first_start();
    void server_trouble();
    void accounts();
    void options();
    void phone();
    void tutorial();
    void help();
    void multiplayer();
    void endings();
    void world_ranking();

private:
    device with_account() const;
    device fresh() const;

    void look(player& who, const std::string& name);

    std::string language_;
    std::shared_ptr<const font_metrics> fonts_;
    screen_visitor visit_;
};

device tour::with_account() const {
    device made = device::with_account("Camille", language_);
    made.fonts = fonts_;
    return made;
}

// Without an account there is no stored language, so the system's language is set instead.
device tour::fresh() const {
    device made;
    made.fonts = fonts_;
    made.system.language_code = language_;
    return made;
}

// Moves the pointer to the corner so that it doesn't highlight a button, then lets animations end.
// This takes 26 frames, one for the move and 25 of waiting, so whatever is to be shown must last
// that long.
void tour::look(player& who, const std::string& name) {
    who.move_to({screen_width - 40, screen_height - 30});
    who.wait(25);
    visit_(name, who.screen());
}

// The restart makes the program read the file just written and abandons whatever was open. A
// shared game then asks for the next player's OK, a game alone for Play.
void resume(player& who, const game_state& game) {
    store_saved_game(who.machine, game);
    who.restart_program();
    who.click(ui_text::yes);
    who.click(game.is_multiplayer() ? ui_text::ok : ui_text::play);
}

// Restarts the program as well, so a caller may leave results or menus open between two calls.
void finish(player& who, int level, int score) {
    resume_before_last_shot(who, level, score);
    who.play(who.best_swap());
}

void tour::first_start() {
    player newcomer{fresh()};
    look(newcomer, "splash");
    newcomer.wait_for("English");
    look(newcomer, "first_language");
    // Languages are listed under their own names, so these labels are spelled out and not taken
    // from the translated texts.
    newcomer.click(language_ == "fr" ? "Français" : language_ == "es" ? "Español" : "English");
    look(newcomer, "first_language_confirmation");
    newcomer.click(ui_text::validate);
    look(newcomer, "create_or_log_in");
    newcomer.click(ui_text::create);
    // This name is there to be refused. Back then leads to the entry again for the long one.
    newcomer.type("NEW");
    newcomer.click(ui_text::validate);
    look(newcomer, "name_invalid");
    newcomer.click(ui_text::back);
    newcomer.type(wide_name);
    look(newcomer, "name_entry");
    newcomer.click(ui_text::validate);
    // The request must still be unanswered after the 26 frames of look, or the next dialog would
    // be shown instead.
    look(newcomer, "please_wait");
    newcomer.wait_for(ui_text::go_offline);
    look(newcomer, "offline");
}

void tour::server_trouble() {
    player camille{with_account()};
    // The account loses its id and the server answers every request with user id 0, so after the
    // restart the name is reported as in use.
    camille.machine.files.change(account_file(1), {{"DB_id", 0}});
    camille.machine.http.server = always(R"({"userId":0})");
    camille.restart_program();
    camille.wait_for(ui_text::use_name);
    look(camille, "name_in_use");
    camille.click(ui_text::use_name);
    look(camille, "name_unknown");
    camille.click(ui_text::back);
    camille.click(ui_text::validate);
    look(camille, "name_on_this_device");

    // Only the connection check succeeds. With that passed, the failing name check leads to the
    // error dialog and not to the offline one.
    camille.machine.http.server = except_for("/checkConnection", always("true"), no_server());
    camille.restart_program();
    camille.wait_for(ui_text::error);
    look(camille, "server_error_name_check");
}

void tour::accounts() {
    device shared = with_account();
    // Slot 2 stays empty, so the list shows a gap between two accounts.
    shared.add_account(3, wide_name, language_);
    player camille{shared};
    camille.wait_for_main_menu();
    look(camille, "main_menu");
    camille.click(ui_text::account);
    look(camille, "account_list");
    camille.click(wide_name);
    look(camille, "account_actions");
    camille.click(ui_text::delete_account);
    look(camille, "delete_confirmation");
    camille.click(ui_text::delete_account);
    look(camille, "no_account_selected");
}

void tour::options() {
    player camille{with_account()};
    camille.click(ui_text::options);
    look(camille, "options");
    camille.click(ui_text::sounds);
    look(camille, "sound_options");
    camille.click(ui_text::back);
    // One Back leaves the sound options and one the options, since start_level begins at the main
    // menu.
    camille.click(ui_text::back);
    camille.start_level(1);
    camille.click(sprite::s_icon_options);
    look(camille, "options_in_game");
    camille.click(ui_text::languages);
    look(camille, "language_choice");
    camille.click(ui_text::spanish);
    look(camille, "language_confirmation");
}

void tour::phone() {
    device android = with_account();
    android.system.platform = platform_type::android;
    // The login is refused, which brings up the dialog with Retry.
    android.social.login_status = "DENIED";
    player camille{android};
    camille.wait_for(ui_text::later);
    look(camille, "social_invitation");
    camille.click(ui_text::log_in);
    camille.wait_for(ui_text::retry);
    look(camille, "social_failure");
    camille.click(ui_text::later);
    camille.click(ui_text::options);
    look(camille, "options_on_a_phone");
}

void tour::tutorial() {
    device own = with_account();
    // Switches the tutorial on and opens level 2, which is clicked below.
    own.files.change(account_file(1), {{"tuto", 0}, {language_ + "_1010_current", 2}});
    player camille{own};
    int step = 0;
    // Numbers the steps in the order in which they appear, from tutorial_0 to tutorial_6.
    const auto read_step = [&] {
        camille.wait_for(ui_text::ok);
        look(camille, fmt::format("tutorial_{}", step++));
        camille.click(ui_text::ok);
    };
    camille.click(ui_text::play_alone);
    while (step < 2) read_step();
    camille.click("2");
    while (step < 4) read_step();
    // Steps 4 and 5 come up between shots, and not after each one, so shots are played until a
    // dialog opens.
    while (step < 6) {
        camille.play(camille.best_swap());
        if (!camille.ui().dialogs.any_open()) continue;
        read_step();
        // read_step has already raised the count, so 5 means that tutorial_4 was just closed. The
        // pause behind it is shown this once.
        if (step == 5) look(camille, "pause");
        camille.click(ui_text::play);
    }
    const swap_move move = camille.best_swap();
    camille.drag(move.from, move.to);
    camille.wait(20);
    // look would move the pointer, and the held letter with it, so the screen is handed over as it
    // is. The same goes below for letters caught in the middle of their destruction.
    visit_("letter_held", camille.screen());
    camille.release_at(centre_of(move.to));
    camille.wait(38);
    visit_("letters_destroyed", camille.screen());
    camille.click(sprite::s_icon_restart);
    read_step();
}

void tour::help() {
    player camille{with_account()};
    camille.start_level(1);
    camille.click(sprite::s_icon_help);
    look(camille, "help_index");
    // The texts are copied first, because opening a topic replaces the index whose buttons are
    // being listed.
    std::vector<std::string> topics;
    for (const o_but_panel* button : camille.ui().scene.all<o_but_panel>())
        if (button->v_type == dialog_button_code::help_topic) topics.push_back(button->v_text);
    for (int page = 0; const std::string& topic : topics) {
        camille.click(topic);
        look(camille, fmt::format("help_{}", page++));
        camille.click(ui_text::back);
    }
}

void tour::multiplayer() {
    player friends{with_account()};
    friends.click(ui_text::multiplayer);
    look(friends, "player_count");
    friends.click("4");
    look(friends, "multiplayer_setup");
    friends.click(ui_text::ok);
    friends.wait(40);
    look(friends, "multiplayer_levels");
    friends.click("7");
    friends.wait_for_deal();
    look(friends, "first_player");

    // A prepared game replaces the one just dealt. It is close enough to its end that two shots
    // lead to the winner, and its clock is close enough to the warning for the wait to reach it.
    game_state game = new_game(1, 4, {});
    game.v_shots_current = 12;
    game.v_player_current = 3;
    game.v_player_score = {312, 287, 499, 198};
    game.clock.v_chrono_frame = 860;
    resume(friends, game);
    friends.wait_for(ui_text::thirty_seconds_left);
    // The warning is taken in the frame in which it appears, without the delay of look.
    visit_("warning", friends.screen());
    friends.play(friends.best_swap());
    look(friends, "multiplayer_shot");
    friends.click(ui_text::next);
    look(friends, "next_player");
    friends.click(ui_text::ok);
    friends.wait_for_board();
    friends.play(friends.best_swap());
    look(friends, "winner");
}

void tour::endings() {
    player camille{with_account()};
    finish(camille, 1, 100);
    look(camille, "results_lost");
    finish(camille, 1, 1000);
    look(camille, "results_won");
    camille.click(ui_text::main_menu);
    camille.click(ui_text::play_alone);
    camille.wait(400); // For the achievements to pass.
    look(camille, "level_menu");

    game_state last_second = new_game(1, 0, {});
    last_second.v_shots_current = 20;
    // One frame short of the minute, so the time runs out while look waits. The account must be in
    // timed mode for the clock to matter.
    last_second.clock.v_chrono_frame = clock_minute - 1;
    camille.machine.files.change(account_file(1), {{"mod_timebased", 1}});
    store_saved_game(camille.machine, last_second);
    // This restart only serves to show the question about the saved game; resume then stores the
    // game and restarts again.
    camille.restart_program();
    camille.wait_for(ui_text::yes);
    look(camille, "pending_game");
    resume(camille, last_second);
    look(camille, "results_time_up");

    camille.machine.add_account(2, wide_name, language_);
    // Endings 0 and 1 finish in the first language, 2 and 3 in another one and with mod_random on.
    // Even endings have mod_beginner on, odd ones off. Ending 3 in French thus has "en" as first
    // language, mod_beginner 0 and mod_random 1.
    for (int ending = 0; ending < 4; ++ending) {
        const std::string first_language = ending < 2 ? language_ : language_ == "en" ? "fr" : "en";
        // Timed mode is still in the file from the game above and has to be switched off again.
        camille.machine.files.change(account_file(1), {{"mod_timebased", 0},
                                                       {"mod_beginner", ending % 2 == 0},
                                                       {"mod_random", ending / 2},
                                                       {"language_firstfinished", first_language}});
        finish(camille, 10, 900);
        look(camille, fmt::format("results_last_level_{}", ending + 1));
    }
}

void tour::world_ranking() {
    device iphone = with_account();
    iphone.system.platform = platform_type::ios;
    iphone.files.contents["0_options.ini"] = "[facebook]\nregistered=0\n";
    player camille{iphone};
    finish(camille, 1, 700);
    camille.click(ui_text::ranking);
    look(camille, "please_wait_in_game");
    camille.wait_for(ui_text::error);
    look(camille, "server_error");

    std::string rows;
    // Accents, another script, the longest name a player can give, and one far longer that only a
    // server could send. Camille's row alone is flagged as new.
    const std::string names[] = {"Ana", "Zoë", wide_name, "Camille", "山田", std::string(500, 'W')};
    for (const std::string& name : names)
        rows += fmt::format(R"({}{{"scoreRank":{},"userName":"{}","scoreValue":{},"scoreNew":{}}})",
                            rows.empty() ? "" : ",", rows.size() + 1, name, 1500 - rows.size(), name == "Camille");
    // The working server must be in place before Retry sends the request again.
    camille.machine.http.server = always(R"({"entries":[)" + rows + "]}");
    camille.click(ui_text::retry);
    look(camille, "ranking");
}

} // namespace

// A wait in vain throws out of its leg and ends the tour, so the later legs are then not shown.
void tour_screens(const std::string& language, const font_metrics& fonts, const screen_visitor& visit) {
    tour walk{language, fonts, visit};
    for (const auto leg : {&tour::first_start, &tour::server_trouble, &tour::accounts, &tour::options, &tour::phone,
                           &tour::tutorial, &tour::help, &tour::multiplayer, &tour::endings, &tour::world_ranking})
        (walk.*leg)();
}

} // namespace briskamot

/*
 * Builds the shell and handles the switch of language and the return to the menu.
 */
#include "shell/game_shell.h"

#include "shell/configuration.h"

namespace briskamot {

// Members are built in the order of the header: the options need the files, and the sound manager
// needs the options and the stage that owns it. The accounts must be loaded before first_language
// asks the current one.
game_shell::game_shell(const services& outside_world, settings chosen)
    : platform{outside_world},
      config{std::move(chosen)},
      files{platform.files},
      g_options_map{options_load(files)},
      accounts{files},
      sounds{scene.create<o_manager_sounds>(scene, platform.audio, g_options_map)} {
    if (is_on(g_options_map.global_fullscreen)) platform.system.set_fullscreen(true);
    scene.random = random_generator{platform.system.unpredictable_seed()};
    accounts.account_list_load();
    load_language(first_language());
}

language_code game_shell::first_language() const {
    const bool none_chosen = account().text("language_current") == noone;
    const auto code = none_chosen ? parse_language_code(platform.system.language()) : account().language_current();
    return code.value_or(language_code::en);
}

void game_shell::load_language(language_code code) {
    using namespace configuration;
    // Minute 0 is played to its end, so a clock starting at minute 14 lasts 15 minutes.
    language = load_pack(code, {.title = g_titre, .shots_max = g_shots_max, .minutes_max = g_chrono_max + 1});
}

void game_shell::goto_menu() {
    account().account_data_write("ingame", 0);
    state.stop_play();
    // Only a request; the stage changes rooms once the running handler has returned.
    scene.go_to(room::room_menu);
}

} // namespace briskamot

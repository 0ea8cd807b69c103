// What every screen stands on: the outside world, the stage, the stores, the language and the sound.
#pragma once

#include "lang/language_tables.h"
#include "shell/profile.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/sound_manager.h"

namespace briskamot {

class game_shell {
public:
    /// Loads the options and the accounts, making whichever files are missing, and the pack of their language.
    game_shell(const services& outside_world, settings chosen);
    game_shell(const game_shell&) = delete;
    game_shell& operator=(const game_shell&) = delete;

    const std::string& text(ui_text index) const { return language.text(index); }
    account_data& account() { return accounts.g_account_current_data; }
    const account_data& account() const { return accounts.g_account_current_data; }
    bool in_room(room which) const { return scene.current_room() == which; }

    void save_options() { options_write(files, g_options_map); }
    void load_language(language_code code);

    /// Back to the menu room, giving up the game in progress.
    void goto_menu();

    const services platform;
    const settings config;
    data_folder files;
    options_map g_options_map;
    profile accounts;
    language_tables language;
    session state;
    stage scene;
    o_manager_sounds& sounds;

private:
    language_code first_language() const;
};

} // namespace briskamot

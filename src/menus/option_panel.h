// The dialogs of the settings: options, language, sound, and the social network's invitation.
#pragma once

#include "ui/panel.h"

namespace briskamot {

class o_panel_option : public o_panel {
public:
    explicit o_panel_option(ui_context& context) : o_panel{context} {}

    void show_options();
    void show_language_choice();
    void show_sound_options();
    void confirm_language_change(language_code language);
    void show_facebook_invite();
    void show_facebook_failure();

    bool escape() override;

private:
    /// The choice of the very first start, from which there is nothing to go back to.
    bool first_choice() const { return !ui.accounts.device_language(); }
    void show_social_notice(ui_text first, ui_text second, ui_text log_in);
};

} // namespace briskamot

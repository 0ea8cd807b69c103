// The one class of dialog button. Its code chooses its label and its action from a table that the menus keep.
#pragma once

#include "ui/button.h"

namespace briskamot {

class o_panel;

enum class dialog_button_code {
    switch_tutorial = 1,
    languages = 2,
    sounds = 3,
    back_to_options = 5,
    english = 6,
    french = 7,
    spanish = 8,
    back_to_languages = 9,
    confirm_language = 10,
    player_count = 11,
    back = 12,
    begin_turn = 13,
    register_name = 14,
    begin_multiplayer = 16,
    account_slot = 17,
    select_account = 18,
    ask_delete_account = 19,
    delete_account = 20,
    cancel_account_operation = 21,
    validate_name = 22,
    back_to_name_entry = 23,
    play = 24,
    back_to_help = 25,
    help_topic = 26,
    post_for_ranking = 27,
    use_name = 29,
    enter_name = 30,
    retry_request = 32,
    go_offline = 33,
    social_log_in = 36,
    social_later = 37,
    social_invitation = 38,
    social_post = 39,
    resume_game = 41,
    decline_resume = 42,
    leave = 43,
    restart = 44,
    next_level = 45,
    next_tutorial_step = 46,
    main_menu = 47,
};

/// What a screen asks for.
struct dialog_button {
    dialog_button_code code;
    std::string label{}; ///< Where it is not the code's usual one.
    int parameter = 0;   ///< A language, a player count, a slot, a help topic or an account operation.
};

class o_but_panel : public o_but {
public:
    o_but_panel(ui_context& context, point at, const dialog_button& wanted, o_panel& owner);

    void activate_button() override;

    /// The keyboard's word on whether its text may be validated. Only a Validate button listens.
    void set_validation(bool allowed);

    const dialog_button_code v_type;
    const int v_param;
    const handle<o_panel> v_panel_id;

    /// Enters the menu room, unless the dialog closes first.
    frame_timer enter_menu{*this, [this] { scene().go_to(room::room_menu); }};
};

class dialog_actions {
public:
    virtual ~dialog_actions() = default;

    virtual std::string label_of(dialog_button_code button) const = 0;
    virtual void run_action(o_but_panel& button) = 0;
};

} // namespace briskamot

/*
 * Builds each settings page on the one dialog panel. A show method opens a page with lay_out, adds
 * titles, lines, controls and gaps from top to bottom, and calls centre last, once everything is
 * on it. The methods keep no state of their own: what a page offers follows from the platform, the
 * room, the account and whether the device already has a language. Buttons carry only a code and
 * sometimes a parameter, so a press is answered outside these methods, and escape works by
 * pressing one of those buttons.
 */
#include "menus/option_panel.h"

#include "ui/check_box.h"
#include "ui/panel_layout.h"
#include "ui/slider.h"

namespace briskamot {
namespace {

using enum dialog_button_code;

constexpr layout_rule option_rule{.top = 32};
constexpr int slider_pitch = 64;

ui_text name_of(language_code language) {
    // Only French and Spanish are tested for; whatever else comes in is named as English.
    if (language == language_code::fr) return ui_text::french;
    return language == language_code::es ? ui_text::spanish : ui_text::english;
}

void add_check_box(panel_layout& page, o_box_option::option option) {
    page.control<o_box_option>(page.left() + 24, option);
    page.gap(panel_layout::group_gap);
}

} // namespace

void o_panel_option::show_options() {
    const platform_type platform = ui.platform.system.type();
    const bool stopped = ui.account().tuto() == tutorial_step::stopped;
    auto page = lay_out(option_rule);
    page.title(text(ui_text::options));
    page.gap(8);
    if (is_desktop(platform)) add_check_box(page, o_box_option::option::full_screen);
    // The label tells the present state of the tutorial, not what a press will do.
    page.button({switch_tutorial, text(stopped ? ui_text::tutorial_stopped : ui_text::tutorial_activated)});
    page.button({languages});
    page.button({sounds});
    if (has_social_network(platform)) page.button({social_invitation});
    page.gap(panel_layout::group_gap);
    page.button({back});
    // In the other rooms the button is left out.
    if (ui.in_room(room::room_game)) page.button({main_menu});
    page.button({leave});
    page.centre();
}

void o_panel_option::show_language_choice() {
    // Whoever has no language yet may not read the present one, so each is offered in its own words.
    const bool none_yet = !ui.account().language_current();
    auto page = lay_out({.step = 16, .top = 32});
    page.title(text(ui_text::languages));
    page.line(text(ui_text::select_language));
    if (none_yet) page.line(text(ui_text::change_language_any_time));
    page.gap(32);
    page.button({english, none_yet ? "English" : ""});
    page.button({french, none_yet ? "Français" : ""});
    page.button({spanish, none_yet ? "Español" : ""});
    page.gap(69);
    // On the first choice the page has none of the buttons that escape looks for, so escape does
    // nothing there.
    if (!first_choice()) page.button({back_to_options});
    page.centre();
}

void o_panel_option::show_sound_options() {
    auto page = lay_out(option_rule);
    const auto add_slider = [&](ui_text label, o_slide_bar::volume volume) {
        // The bar is placed at half the left edge's distance on the opposite side: a left edge of
        // -300 gives 150. The volume is a pointer to a member of the options map, so one slider
        // class serves all three settings.
        page.control<o_slide_bar>(-page.left() / 2, volume);
        page.caption(text(label));
        page.gap(slider_pitch);
    };
    page.title(text(ui_text::sound_options));
    page.gap(8);
    add_check_box(page, o_box_option::option::sound);
    add_slider(ui_text::effects_volume, &options_map::sounds_sfx);
    add_slider(ui_text::music_volume, &options_map::sounds_music);
    add_slider(ui_text::total_volume, &options_map::sounds_master);
    page.button({back_to_options});
    page.centre();
}

void o_panel_option::confirm_language_change(language_code language) {
    auto page = lay_out({.step = 16, .top = 32});
    page.title(text(ui_text::change_language), {.face = font::font_default});
    // The pieces are joined as they are, so any space before the language's name must come from
    // the text itself.
    page.line(text(ui_text::about_to_change_to) + text(name_of(language)) + ".");
    // Before a first choice no language has been in use on the device, so the warning about levels
    // is dropped.
    if (!first_choice()) page.line(text(ui_text::levels_lock_again));
    if (ui.in_room(room::room_game))
        page.line(text(ui_text::will_return_to_menu));
    else
        page.gap(16);
    // The chosen language travels in the button as an integer; the panel itself remembers no
    // pending choice.
    page.button({.code = confirm_language, .parameter = static_cast<int>(language)});
    // The way back skips the language list unless this is the first choice, when the options page
    // is not yet part of the path.
    page.button({first_choice() ? back_to_languages : back_to_options});
    page.centre();
}

void o_panel_option::show_facebook_invite() {
    show_social_notice(ui_text::facebook_invitation, ui_text::log_in_once, ui_text::log_in);
}

void o_panel_option::show_facebook_failure() {
    show_social_notice(ui_text::facebook_failed, ui_text::check_password, ui_text::retry);
}

// The invitation and the failure differ only in their two lines and in the label of the log-in
// button. Both offer social_later, which is the button that escape presses here.
void o_panel_option::show_social_notice(ui_text first, ui_text second, ui_text log_in) {
    auto page = lay_out({});
    page.title(text(ui_text::facebook));
    page.line(text(first));
    page.line(text(second));
    page.gap(32);
    page.buttons({{social_log_in, text(log_in)}, {social_later}});
    page.centre();
}

bool o_panel_option::escape() {
    // A page holds at most one of these four codes, so one way back is taken at most. A new page
    // needs its own way back in this list, or escape will ignore it.
    for (const auto way_back : {back, back_to_options, back_to_languages, social_later})
        if (o_but_panel* button = button_with(way_back)) button->activate_button();
    // The answer is true even when no button was found.
    return true;
}

} // namespace briskamot

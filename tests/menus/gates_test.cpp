/*
 * Walks through the questions that can stand between the splash screen and the main menu:
 * language, account, social login and a game left unfinished. Each test prepares the stored files
 * of a device, starts a player on it, and checks both what is shown and what is stored afterwards.
 * The last one covers the return to the gates when the account changes while the menu is already
 * up.
 */
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;

constexpr int splash_frames = 150;

TEST(language_gate, insists_on_a_first_choice_that_has_no_way_back) {
    device spanish;
    spanish.system.language_code = "es";
    player newcomer{spanish};
    newcomer.wait(splash_frames + 5);
    EXPECT_FALSE(newcomer.sees(ui_text::languages));
    newcomer.wait(30);
    // Escape must leave the dialog standing, as the check of the full list of texts right after it
    // shows.
    newcomer.hit(key::escape);
    EXPECT_THAT(newcomer.texts(),
                ElementsAre(newcomer.text(ui_text::languages), newcomer.text(ui_text::select_language),
                            newcomer.text(ui_text::change_language_any_time), "English", "Français", "Español"));

    // A click on a language only marks it. The later choice of English is the one that `validate`
    // stores.
    newcomer.click("Français");
    EXPECT_FALSE(newcomer.sees(ui_text::levels_lock_again));
    newcomer.hit(key::escape);
    newcomer.click("English");
    newcomer.click(ui_text::validate);
    newcomer.wait_for("Create an account");
    EXPECT_EQ(newcomer.machine.files.map("account_list.json").text("language"), "en");
    EXPECT_FALSE(newcomer.sees(sprite::s_item_letter));

    newcomer.restart_program();
    newcomer.wait_for(ui_text::create_an_account);
}

TEST(account_gate, takes_the_first_named_slot_with_its_language) {
    device shared = device::with_account();
    shared.add_account(3, "Zoé", "fr");
    shared.add_account(5, "Bob", "es");
    // With slot 1 unnamed, slot 3 is the first that has a name, ahead of slot 5, and it becomes
    // the current one.
    shared.files.change("account_list.json", {{"account_1", "NEW"}});
    player zoe{shared};
    zoe.wait_for_main_menu();
    EXPECT_EQ(zoe.ui().language.language, language_code::fr);
    EXPECT_TRUE(zoe.sees(zoe.text(ui_text::welcome) + "Zoé!"));
    EXPECT_EQ(zoe.machine.files.map("account_list.json").number("current"), 3);
}

TEST(account_gate, builds_the_menu_in_the_language_of_a_selected_account) {
    device shared = device::with_account();
    shared.add_account(2, "Bob", "es");
    shared.files.change(account_file(2), {{"ingame", 1}});
    player bob{shared};
    bob.click(ui_text::account);
    bob.click("Bob");
    bob.click(ui_text::select);
    bob.wait_for_main_menu();
    EXPECT_EQ(bob.ui().language.language, language_code::es);
    EXPECT_TRUE(bob.sees(bob.text(ui_text::welcome) + "Bob!"));
    EXPECT_EQ(bob.account(2).number("ingame"), 0);
}

TEST(social_gate, invites_on_a_phone_until_it_is_answered_and_before_the_saved_game) {
    device phone = device::with_account();
    phone.system.platform = platform_type::android;
    // With this status the login gives no answer, so the gate goes on waiting and nothing else may
    // appear meanwhile.
    phone.social.login_status = "BUSY";
    phone.files.change(account_file(1), {{"ingame", 1}});
    player ana{phone};
    ana.click(ui_text::log_in);
    ana.wait(100);
    EXPECT_THAT(ana.texts(), testing::IsEmpty());

    // The unanswered invitation comes back after a restart. Escape then answers it like "later",
    // and only after that does the question about the saved game follow.
    ana.restart_program();
    ana.wait_for(ui_text::later);
    ana.hit(key::escape);
    ana.wait_for(ui_text::pending_game, 1);
    EXPECT_EQ(options_load(ana.ui().files).facebook_registered, 0);
}

TEST(resume_gate, holds_the_menu_until_no_or_a_yes_that_finds_no_game) {
    for (const ui_text answer : {ui_text::no, ui_text::yes}) {
        device own = device::with_account();
        // The account claims a game in progress, but its map cannot be read, so "yes" has to end
        // in the main menu just as "no" does.
        own.files.change(account_file(1), {{"ingame", 1}, {"pendingMap", "rubbish"}});
        player ana{own};
        ana.wait(splash_frames + 100);
        ana.hit(key::escape);
        EXPECT_THAT(ana.texts(), ElementsAre("Pending game", "Would you continue last game?", "Yes", "No"));

        ana.click(answer);
        ana.wait_for_main_menu();
        // Only the flag is cleared. The map text stays as it was, so `ingame` and not `pendingMap`
        // tells whether there is a game to offer.
        EXPECT_EQ(ana.account().number("ingame"), 0);
        EXPECT_EQ(ana.account().text("pendingMap"), "rubbish");
    }
}

TEST(owner_gate, builds_the_menu_anew_for_an_account_that_was_made_behind_its_back) {
    player ana{device::with_account()};
    open_name_entry(ana, ui_text::create);
    validate_name(ana, "Eva");
    ana.wait_for(ui_text::offline_title);
    // The server is put in place only after the first attempt has failed, so it is the retry that
    // creates the account.
    ana.machine.http.server = server_knowing({"Eva"});
    ana.click(ui_text::retry);
    ana.click(ui_text::cancel);
    ana.click(ui_text::back);
    // Once the dialogs are closed the old menu is already gone, and the one that follows greets
    // the new owner.
    EXPECT_FALSE(ana.sees(ui_text::play_alone));
    ana.wait_for("Welcome Eva!");
}

} // namespace
} // namespace briskamot

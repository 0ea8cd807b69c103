/*
 * Follows players through the account screens and the entry of a name, and compares what the
 * dialogs show with the account files and with the list that names the current slot. Picking a
 * slot, loading its account and filling it are separate steps, and several tests stop between them
 * to see which account the program then works on. Restarts are used to tell what is stored from
 * what is merely held in memory. The requests sent to the server are watched as well, since some
 * of these paths must not ask it anything.
 */
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

key_value_map account_list(const player& someone) {
    return someone.machine.files.map("account_list.json");
}

// The first click asks for the deletion and the second confirms it. Both buttons carry the same
// label, so the two equal lines are not a repetition by mistake. Afterwards the list of accounts
// is in front.
void delete_account(player& someone, const std::string& name) {
    choose_account(someone, name);
    someone.click("Delete");
    someone.click("Delete");
}

TEST(account_screens, offer_a_newcomer_no_way_but_to_an_account) {
    player newcomer;
    newcomer.click("English");
    newcomer.click("Validate");
    EXPECT_THAT(await_dialog(newcomer, "Create an account"),
                ElementsAre("Create an account", "Create a brand new account:", "Already have an account?:", "Create",
                            "Log in", "Cancel"));
    // Neither cancelling nor escape leads to a menu. The list that remains has no "Back" button,
    // as there is no account to go back to.
    newcomer.click("Cancel");
    newcomer.hit(key::escape);
    EXPECT_THAT(read_dialog(newcomer),
                ElementsAre("No account selected", "Create an account:", "NEW", "NEW", "NEW", "NEW", "NEW"));
}

TEST(account_screens, select_another_account_with_its_language_but_not_its_saved_game) {
    device machine = device::with_account("Ana");
    machine.add_account(3, "Bob", "fr");
    // Bob has a game in progress, to show below that selecting his account gives it up.
    machine.files.change(account_file(3), {{"ingame", 1}});
    player ana{machine};
    ana.click("Account");
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("Ana", "Manage your accounts:", "Ana", "NEW", "Bob", "NEW", "NEW", "Back"));
    ana.click("Bob");
    EXPECT_THAT(read_dialog(ana), ElementsAre("Welcome Bob", "What to do with this account?", "Select", "Delete"));
    // The list already names slot 3 when Bob is merely picked, before "Select" loads his account.
    EXPECT_EQ(account_list(ana).number("current"), 3);

    ana.click("Select");
    ana.wait_for("Bienvenue Bob!");
    EXPECT_EQ(ana.account(3).number("ingame"), 0);
    // Ana's file must be exactly what was set up, so nothing of Bob's was written into the slot
    // that was loaded before.
    EXPECT_EQ(ana.account(1), machine.files.map(account_file(1)));
    EXPECT_THAT(paths_asked(ana), IsEmpty());
}

TEST(account_screens, going_back_loads_the_account_that_the_list_names) {
    player ana{shared_device()};
    const key_value_map before = ana.account(1);
    choose_account(ana, "Bob");
    ana.click("Delete");
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("Bob", "Are you sure you want to delete this account?", "Delete", "Cancel"));
    ana.click("Cancel");
    // Bob was picked but never selected. Going back must still load him, because the list names
    // him by now, and not return to Ana, who was loaded before.
    ana.click("Back");
    ana.wait_for("Welcome Bob!");
    ana.click("Play alone");
    // Ticking a box writes to the loaded account, which tells whose file is really in use: slot 2
    // changes and slot 1 does not.
    ana.tick_box(ui_text::random_mode);

    EXPECT_EQ(ana.account(2).text("name"), "Bob");
    EXPECT_EQ(ana.account(2).number("mod_random"), 1);
    EXPECT_EQ(ana.account(1), before);
}

TEST(account_screens, deleting_leaves_no_account_current) {
    player ana{shared_device()};
    delete_account(ana, "Ana");
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("No account selected", "Manage your accounts:", "NEW", "Bob", "NEW", "NEW", "NEW"));
    EXPECT_FALSE(ana.sees("Welcome Ana!"));
    // Slot 0 stands for no account and carries the name "noone", so the list never points to the
    // slot that was emptied.
    EXPECT_EQ(account_list(ana).number("current"), 0);
    EXPECT_EQ(account_list(ana).text("account_0"), "noone");

    ana.restart_program();
    // The restart does not keep slot 0 but takes the account that is left.
    ana.wait_for("Welcome Bob!");
}

TEST(account_screens, a_deleted_account_never_comes_back_in_its_slot) {
    device machine = device::with_account("Ana");
    machine.files.change(account_file(1), {{"en_1010_current", 7}});
    // The server numbers its names from 1 in this order, so Ana is number 2 there.
    machine.http.server = server_knowing({"Eve", "Ana"});
    player ana{machine};
    delete_account(ana, "Ana");
    ana.restart_program();
    await_dialog(ana, "Create an account");
    ana.restart_program(); // Her slot is current now, and her file is still there.
    ana.click("Log in");
    validate_name(ana, "Ana");
    ana.wait_for("Welcome Ana!");

    EXPECT_EQ(ana.account().number("DB_id"), 2);
    EXPECT_EQ(ana.account().number("tuto"), 0);
    // The old file said level 7. Starting at level 1 proves that logging in again under the same
    // name takes over the number from the server but none of the deleted progress.
    EXPECT_EQ(ana.ui().account().g_progress_level(), 1);
}

TEST(account_screens, an_empty_slot_stays_current_until_another_is_picked_or_the_program_restarts) {
    player ana{shared_device()};
    // This leads into an empty slot, the fifth on this device, and makes it current before any
    // name is given.
    open_name_entry(ana, ui_text::create);
    ana.click("Cancel");
    EXPECT_THAT(read_dialog(ana),
                ElementsAre("No account selected", "Manage your accounts:", "Ana", "Bob", "NEW", "NEW", "NEW"));
    // The keyboard has to disappear together with the name entry.
    EXPECT_FALSE(ana.sees(sprite::spr_key));
    EXPECT_EQ(account_list(ana).number("current"), 5);

    ana.restart_program();
    ana.wait_for("Welcome Ana!");
}

TEST(name_entry, takes_three_to_fourteen_characters) {
    player ana{shared_device()};
    open_name_entry(ana, ui_text::create);
    EXPECT_THAT(await_dialog(ana, "Pseudo"), testing::Contains("Enter your nickname (3-16 char.):"));
    ana.type("ab");
    EXPECT_FALSE(ana.can_click("Validate"));
    ana.type("c");
    EXPECT_TRUE(ana.can_click("Validate"));
    ana.hit(key::backspace);
    EXPECT_FALSE(ana.can_click("Validate"));
    // These are 13 characters after "ab", 15 in all. The last one, "o", is dropped, and the server
    // gets the 14 up to "n".
    ana.type("cdefghijklmno");
    ana.click("Validate");
    EXPECT_EQ(ana.machine.http.sent.at(0).body, "abcdefghijklmn");
}

TEST(name_entry, lays_its_keys_out_for_the_loaded_account_and_not_for_the_device) {
    // On an AZERTY keyboard "a" and "e" share the top row, while on a QWERTY one "a" is a row
    // lower, so comparing two heights is enough.
    const auto is_azerty = [](const player& someone) { return someone.find("a")->at.y == someone.find("e")->at.y; };
    player newcomer;
    newcomer.click("Français");
    newcomer.click(ui_text::validate);
    newcomer.click("Créer");
    // The button "Créer" proves that the program speaks French by now, but without a loaded
    // account the keys stay in the other layout.
    EXPECT_FALSE(is_azerty(newcomer));

    player ana{device::with_account("Ana", "fr")};
    open_name_entry(ana, ui_text::create);
    EXPECT_TRUE(is_azerty(ana));
}

TEST(name_entry, refuses_reserved_and_local_names_without_asking_the_server) {
    player ana{shared_device()};
    open_name_entry(ana, ui_text::log_in);
    // "NEW" labels the empty slots and "noone" marks them in the list, so a player of that name
    // could not be told from an empty slot. The first pair is spelled out to give the others their
    // type.
    for (const auto& [name, verdict] : {std::pair{"NEW", "Invalid name"},
                                        {"noone", "Invalid name"},
                                        {"NULL", "Invalid name"},
                                        {"Bob", "This account already exists"}}) {
        validate_name(ana, name);
        EXPECT_THAT(read_dialog(ana), ElementsAre(verdict, "Back", "Cancel")) << name;
        ana.click("Back");
        // The refused name is not kept in the entry, so the next one is typed from the start.
        EXPECT_THAT(read_dialog(ana), testing::Not(testing::Contains(name)));
    }
    EXPECT_THAT(paths_asked(ana), IsEmpty());

    // Local names are compared with their case: "bob" is not "Bob" and so goes on to the server.
    validate_name(ana, "bob");
    EXPECT_THAT(dialog_texts(ana), ElementsAre("Please wait"));
    EXPECT_THAT(paths_asked(ana), ElementsAre("/user/login"));
}

} // namespace
} // namespace briskamot

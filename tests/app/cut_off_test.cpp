// The program is cut off after each of its file operations in turn. The next start must find things as they were just
// before the step that was under way, or just after it.
#include "support/journeys.h"
#include "ui/panel_layout.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

device with_files(const text_map& files) {
    device made;
    made.files.contents = files;
    return made;
}

/// What each account is and has, once the next start has come to something that can be pressed.
text_list accounts_found(const text_map& files) {
    // Starts a program of its own on a copy of the files, so the folder under test stays as it was
    // recorded.
    player next{with_files(files)};
    next.wait_until([&] { return !dialog_texts(next).empty() || next.can_click(ui_text::play_alone); }, "a screen");
    text_list found;
    for (int slot = 1; slot <= slot_count; ++slot) {
        profile& accounts = next.ui().accounts;
        // The account data is one shared record, so a slot has to be made current and loaded
        // before anything is read from it.
        accounts.make_current(slot);
        accounts.account_data_load();
        const account_data& account = accounts.g_account_current_data;
        if (accounts.slot_is_named(slot))
            found.push_back(fmt::format("{}: {} #{} {} level {}", slot, account.name(), account.DB_id(),
                                        code_text(account.language_current()), account.g_progress_level()));
    }
    return found;
}

// Takes the clock out of a comparison, so that two games that differ in nothing else count as
// equal.
game_state without_clock(game_state game) {
    game.clock = {};
    return game;
}

// A yes on offer is taken for a game that can be resumed, and empty is returned when the menu
// comes without one.
std::optional<game_state> game_found(const text_map& files) {
    player next{with_files(files)};
    next.wait_until([&] { return next.can_click(ui_text::yes) || next.can_click(ui_text::play_alone); }, "the menu");
    if (!next.can_click(ui_text::yes)) return std::nullopt;
    next.click(ui_text::yes);
    next.wait_for_deal();
    return without_clock(next.state());
}

struct cut_off : testing::Test {
    /// The data folder before the step, and after each of its writes.
    std::vector<text_map> folders_during(const std::function<void()>& step) {
        memory_files& files = ana.machine.files;
        std::vector<text_map> folders{files.contents};
        files.after_write = [&](const std::string&) { folders.push_back(files.contents); };
        step();
        // The callback refers to the local list, so it must be gone before this function returns.
        files.after_write = {};
        EXPECT_GT(folders.size(), 1) << "The step wrote nothing";
        return folders;
    }

    /// Returns what is found after the whole step.
    template <class Found>
    Found expect_before_or_after(Found (*find)(const text_map&), const std::vector<text_map>& folders) {
        // With four folders, the first and last set the two allowed results and the two between
        // are tested. The last result is returned for the caller to judge, since nothing here says
        // that it is the right one.
        const Found before = find(folders.front());
        const Found after = find(folders.back());
        for (std::size_t writes = 1; writes + 1 < folders.size(); ++writes)
            EXPECT_THAT(find(folders[writes]), AnyOf(before, after)) << "after write " << writes;
        return after;
    }

    text_list accounts_after(const std::function<void()>& step) {
        return expect_before_or_after(accounts_found, folders_during(step));
    }

    // Runs the step once and judges its folders twice, so a shot must not disturb the accounts
    // either.
    std::optional<game_state> game_after(const std::function<void()>& step) {
        const auto folders = folders_during(step);
        expect_before_or_after(accounts_found, folders);
        return expect_before_or_after(game_found, folders);
    }

    void expect_saved(const std::function<void()>& step) {
        // Runs the step before the live state is read, so the last folder is compared with the
        // game as the step left it.
        const auto saved = game_after(step);
        EXPECT_EQ(saved, without_clock(ana.state()));
    }

    player ana{played_offline()};
};

TEST_F(cut_off, in_the_first_start_and_the_first_account) {
    ana.machine.files.contents.clear();
    EXPECT_THAT(accounts_after([&] {
                    ana.restart_program();
                    ana.click("Español");
                    ana.click(ui_text::validate);
                    ana.click(ui_text::create);
                }),
                IsEmpty());
    // Without a server the account is kept with the number 0; the retry below gets it the number
    // 1.
    EXPECT_THAT(accounts_after([&] {
                    validate_name(ana, "Eva");
                    ana.wait_for(ui_text::offline_title);
                }),
                ElementsAre("1: Eva #0 es level 1"));
    EXPECT_THAT(accounts_after([&] {
                    ana.machine.http.server = real_server();
                    ana.click(ui_text::retry);
                    ana.wait_for_main_menu();
                }),
                ElementsAre("1: Eva #1 es level 1"));
}

TEST_F(cut_off, while_an_account_is_renamed_deleted_and_replaced) {
    const std::string bob = "2: Bob #2 en level 1";
    ana.machine.files.change(account_file(1), {{"en_1010_current", 9}});
    // The names are numbered in this order, so Bob is 2, Max is 3 and the new name Anita becomes
    // 4.
    ana.machine.http.server = server_knowing({"Ana", "Bob", "Max"});
    ana.restart_program();
    ana.click("Change name");
    const auto register_as = [&](const std::string& name) {
        validate_name(ana, name);
        ana.wait_for("Welcome " + name + '!');
    };
    EXPECT_THAT(accounts_after([&] { register_as("Anita"); }), ElementsAre("1: Anita #4 en level 4", bob));
    EXPECT_THAT(accounts_after([&] {
                    choose_account(ana, "Bob");
                    ana.click("Select");
                    choose_account(ana, "Anita");
                    ana.click("Delete");
                    ana.click("Delete");
                }),
                ElementsAre(bob));
    EXPECT_THAT(accounts_after([&] {
                    ana.wait_for("Bob"); // Anita's slot is the one above.
                    // The empty slot has no name to find. From Bob's text it is 20 down and one
                    // pitch of 45 up, which makes 25 up.
                    ana.click_at(ana.find("Bob")->at + point{0, 20 - panel_layout::button_pitch});
                    ana.click("Log in");
                    register_as("Max");
                }),
                ElementsAre("1: Max #3 en level 1", bob));
}

TEST_F(cut_off, while_a_damaged_list_is_rebuilt) {
    // Even the first folder holds the damaged list, so the result taken as the one before already
    // comes from a rebuild, and an interrupted rebuild has to end the same way.
    ana.machine.files.contents["account_list.json"] = "damaged";
    EXPECT_THAT(accounts_after([&] { ana.restart_program(); }),
                ElementsAre("1: Ana #0 en level 4", "2: Bob #2 en level 1"));
}

TEST_F(cut_off, in_the_shots_and_bonuses_of_a_game) {
    // A level that was only started leaves no game to resume; the shots and bonuses that follow
    // do.
    EXPECT_EQ(game_after([&] { ana.start_level(2); }), std::nullopt);
    expect_saved([&] { ana.play(ana.best_swap()); });
    expect_saved([&] { ana.play(ana.worst_swap()); });
    expect_saved([&] { ana.play(ana.best_swap()); });
    expect_saved([&] { ana.click(sprite::s_icon_undo); });
    expect_saved([&] { ana.click(sprite::s_icon_randomize); });
    // Waiting has to write too, as a step without a write fails.
    expect_saved([&] { ana.wait(60); });
    EXPECT_EQ(game_after([&] { ana.click(sprite::s_icon_menu); }), std::nullopt);
}

TEST_F(cut_off, in_a_winning_last_shot_never_loses_both_the_game_and_what_it_won) {
    resume_before_last_shot(ana, 4, 1000);
    const auto folders = folders_during([&] { ana.play(ana.best_swap()); });
    EXPECT_EQ(expect_before_or_after(game_found, folders), std::nullopt);
    EXPECT_EQ(expect_before_or_after(accounts_found, folders).at(0), "1: Ana #0 en level 5");
    // The two checks above would each pass a folder where the game is gone but the level is still
    // 4. So each folder must hold either the running game or both the new level and a score above
    // 1000.
    for (const text_map& folder : folders) {
        const key_value_map account = with_files(folder).files.map(account_file(1));
        EXPECT_TRUE(account.number("ingame") == 1 ||
                    (account.number("en_1000_current") == 5 && account.number("en_1000_4_highscore") > 1000));
    }
}

} // namespace
} // namespace briskamot

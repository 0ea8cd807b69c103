/*
 * Drives the profile, its account files and the device records over files held in memory, often by
 * changing what is on disk and loading again. The fixture puts two accounts in place, and
 * switching between them takes two steps: make_current names the slot, account_data_load brings
 * the data in. One account_data object holds whichever account is loaded, so its writes follow the
 * loaded account and not the current slot.
 */
#include "shell/device_records.h"
#include "shell/profile.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::Key;
using enum record_kind;

const std::string list_file = "account_list.json";

/// Ana, who speaks French, is in slot 2 and has come to level 4; Bob, who speaks Spanish, is in slot 4 and current.
struct accounts_of_a_device : testing::Test {
    // The order matters: the load makes the five files, French is chosen before Ana is created so
    // that she gets it, and each createNewUser brings in its account, so level 4 goes to Ana and
    // Spanish to Bob.
    accounts_of_a_device() {
        accounts.account_list_load();
        accounts.choose_language(language_code::fr);
        accounts.createNewUser(2, "Ana", 7);
        account.write_progress_level(4);
        accounts.createNewUser(4, "Bob", 0);
        accounts.choose_language(language_code::es);
    }

    void select(int slot) {
        accounts.make_current(slot);
        accounts.account_data_load();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (int slot = 1; slot <= slot_count; ++slot) listed.push_back(accounts.account_list_get_name(slot));
        return listed;
    }

    memory_files disk;
    data_folder folder{disk};
    profile accounts{folder};
    // Refers to the one object inside accounts, so it shows another account after another is
    // loaded.
    account_data& account = accounts.g_account_current_data;
};

TEST(first_profile, has_five_empty_slots_and_writes_to_the_spare_one) {
    memory_files disk;
    data_folder folder{disk};
    profile accounts{folder};
    accounts.account_list_load();
    EXPECT_THAT(disk.contents, ElementsAre(Key(list_file), Key(account_file(1)), Key(account_file(2)),
                                           Key(account_file(3)), Key(account_file(4)), Key(account_file(5))));
    // Only the end is compared, as a checksum stands before the map.
    EXPECT_THAT(disk.contents[list_file],
                testing::EndsWith(R"({"account_1":"NEW","account_2":"NEW","account_3":"NEW","account_4":"NEW",)"
                                  R"("account_5":"NEW","current":0}})"
                                  "\n"));
    EXPECT_THAT(disk.contents[account_file(3)],
                testing::EndsWith(R"({"DB_id":0,"bonus_noblack":0,"bonus_randomize":0,"bonus_undo":0,"id":3,)"
                                  R"("ingame":0,"language_current":"noone","language_firstfinished":"noone",)"
                                  R"("mod_beginner":1,"mod_random":0,"mod_timebased":0,"mod_turnbased":1,"name":"",)"
                                  R"("nbFinishedGames":0,"tuto":0}})"
                                  "\n"));
    EXPECT_EQ(accounts.account_list_get_current_name(), "noone");

    // With no account loaded the write lands in the file for slot 0, and the last real slot keeps
    // its 0.
    accounts.g_account_current_data.account_data_write("tuto", 3);
    EXPECT_EQ(disk.map(account_file(0)).number("tuto"), 3);
    EXPECT_EQ(disk.map(account_file(5)).number("tuto"), 0);
}

TEST_F(accounts_of_a_device, pass_their_language_to_the_list_when_they_load) {
    select(2);
    EXPECT_EQ(account.DB_id(), 7);
    EXPECT_EQ(account.g_progress_level(), 4);
    EXPECT_EQ(disk.map(list_file).text("language"), "fr");
    EXPECT_EQ(accounts.account_list_get_nb(), 2);
}

TEST_F(accounts_of_a_device, never_write_into_each_other) {
    const std::string anas = disk.contents[account_file(2)];
    // Only the slot is changed, without a load: Bob is still the account in memory, so tuto goes
    // to his file and Ana's must stay the same byte for byte.
    accounts.make_current(2);
    account.account_data_write("tuto", 5);
    accounts.choose_language(language_code::en);
    EXPECT_EQ(disk.contents[account_file(2)], anas);
    EXPECT_EQ(disk.map(account_file(4)).number("tuto"), 5);
}

TEST_F(accounts_of_a_device, outlive_a_lost_or_damaged_list) {
    const text_map before = disk.contents;
    // The list is missing, unreadable, or readable but without a single key.
    const std::optional<std::string> lists[] = {std::nullopt, "rubbish", key_value_map{}.protected_text()};
    for (const auto& list : lists) {
        // Resets the whole disk, so the .damaged copy made in the second round is gone by the
        // third.
        disk.contents = before;
        disk.contents.erase(list_file);
        if (list) disk.contents[list_file] = *list;
        accounts.account_list_load();

        EXPECT_THAT(names(), ElementsAre("NEW", "Ana", "NEW", "Bob", "NEW"));
        // The old list had Bob as current. Without it slot 2 is taken rather than 4, and the
        // device language comes from Ana.
        EXPECT_EQ(account.name(), "Ana");
        EXPECT_EQ(accounts.device_language(), language_code::fr);
        for (const int slot : {2, 4}) EXPECT_EQ(disk.contents[account_file(slot)], before.at(account_file(slot)));
        EXPECT_EQ(disk.exists(list_file + ".damaged"), list == "rubbish");
    }
}

TEST_F(accounts_of_a_device, start_afresh_under_their_name_when_their_file_is_damaged) {
    disk.contents[account_file(2)] = "rubbish";
    select(2);
    account.save();
    EXPECT_EQ(disk.map(account_file(2)).text("name"), "Ana");
    EXPECT_EQ(account.g_progress_level(), 1);
    EXPECT_EQ(disk.read(account_file(2) + ".damaged"), "rubbish");
}

TEST_F(accounts_of_a_device, read_an_unusable_value_as_its_default) {
    // Each value has the wrong type or lies out of range: tuto 7, level 11, a flag of 2, and a
    // score of 2 to the 40th, which does not fit in 32 bits.
    disk.change(account_file(2), {{"name", 5},
                                  {"tuto", 7},
                                  {"DB_id", -3},
                                  {"ingame", "yes"},
                                  {"mod_turnbased", 2},
                                  {"bonus_undo", "none"},
                                  {"fr_1010_current", 11},
                                  {"fr_1010_3_highscore", std::int64_t{1} << 40}});
    select(2);
    EXPECT_EQ(account.name(), "Ana");
    EXPECT_EQ(account.tuto(), tutorial_step::welcome);
    EXPECT_FALSE(account.registered() || account.ingame());
    EXPECT_EQ(account.modes(), game_modes{});
    EXPECT_EQ(account.g_progress_level(), 1);
    EXPECT_EQ(account.best(highscore, 3), 0);
    // The default is on disk too, not just in memory.
    EXPECT_EQ(disk.map(account_file(2)).number("bonus_undo"), 0);

    // There are five slots, so 9 names none and nothing is loaded.
    disk.change(list_file, {{"current", 9}});
    accounts.account_list_load();
    EXPECT_FALSE(accounts.current_account_is_loaded());
}

TEST_F(accounts_of_a_device, keep_their_progress_when_they_are_registered) {
    // The slot is in use, so this renames Ana and gives her id 8, where an emptied slot would get
    // a fresh account at level 1.
    accounts.createNewUser(2, "ANA", 8);
    accounts.account_list_load();
    EXPECT_EQ(accounts.account_list_get_current_name(), "ANA");
    EXPECT_EQ(account.DB_id(), 8);
    EXPECT_EQ(account.language_current(), language_code::fr);
    EXPECT_EQ(account.g_progress_level(), 4);
}

TEST_F(accounts_of_a_device, stay_deleted_wherever_the_making_of_the_next_one_is_cut_off) {
    select(2);
    accounts.delete_current_account();
    EXPECT_THAT(names(), ElementsAre("NEW", "NEW", "NEW", "Bob", "NEW"));
    EXPECT_EQ(accounts.account_list_get_current_id(), no_slot);

    std::vector<text_map> cut_offs;
    // Each snapshot is the disk as it would be if the program stopped right after that write.
    disk.after_write = [&](const std::string&) { cut_offs.push_back(disk.contents); };
    accounts.make_current(2);
    accounts.createNewUser(2, "Cyd", 0);
    // The hook goes before the replay, as a write during a load would add to cut_offs while the
    // loop walks through it. The disk also outlives the vector that the hook refers to.
    disk.after_write = {};
    for (const text_map& left : cut_offs) {
        disk.contents = left;
        accounts.account_list_load();
        EXPECT_NE(account.name(), "Ana");
        EXPECT_FALSE(account.registered());
        EXPECT_EQ(account.g_progress_level(), 1);
    }
    EXPECT_EQ(account.name(), "Cyd");
}

TEST_F(accounts_of_a_device, keep_progress_apart_for_each_language_and_mode) {
    // root is the language and the four flags as digits, and mode_id is those digits read as a
    // binary number plus one: 1010 is 10, so 11, and 0101 is 5, so 6.
    struct combination {
        game_modes modes;
        std::string root;
        int mode_id;
        int open_levels;
    };
    const combination combinations[] = {{{true, false, true, false}, "fr_1010_", 11, 4},
                                        {{false, false, false, false}, "fr_0000_", 1, 10},
                                        {{false, true, false, true}, "fr_0101_", 6, 1},
                                        {{true, true, true, true}, "fr_1111_", 16, 1}};
    select(2);
    for (const auto& [modes, root, mode_id, open_levels] : combinations) {
        account.set("mod_turnbased", modes.mod_turnbased);
        account.set("mod_timebased", modes.mod_timebased);
        account.set("mod_beginner", modes.mod_beginner);
        account.set("mod_random", modes.mod_random);
        account.account_data_load_levels();
        EXPECT_EQ(account.modes().get_mode_id(), mode_id);
        // From the second round on, this shows that the 640 stored for the same level in another
        // mode does not come over.
        EXPECT_EQ(account.best(highscore, 3), 0);

        account.write_best(highscore, 3, 640);
        const key_value_map stored = disk.map(account_file(2));
        EXPECT_EQ(stored.number(root + "current"), open_levels);
        EXPECT_EQ(stored.number(root + "3_highscore"), 640);
        EXPECT_EQ(stored.number(root + "10_bestshot"), 0);
    }
    accounts.choose_language(language_code::en);
    EXPECT_EQ(account.best(highscore, 3), 0);
}

TEST_F(accounts_of_a_device, share_one_record_for_each_kind_level_language_and_mode) {
    set_device_best(folder, highscore, account, 3, 300);
    select(2);
    EXPECT_EQ(get_device_best(folder, highscore, account, 3), (device_best_record{"noone", 0}));
    accounts.choose_language(language_code::es);
    EXPECT_EQ(get_device_best(folder, highscore, account, 3), (device_best_record{"Bob", 300}));
    EXPECT_EQ(get_device_best(folder, highscore, account, 4), device_best_record{});
    EXPECT_EQ(get_device_best(folder, bestshot, account, 3), device_best_record{});
    // Throws unless the file is there, so asking for a record has to have created it, empty.
    EXPECT_EQ(disk.map("bestshots_data.json"), key_value_map{});

    set_device_best(folder, highscore, account, 3, 200);
    // The lower 200 replaces 300, so set_device_best stores what it is given and leaves the
    // comparison to its caller.
    EXPECT_EQ(disk.map("highscores_data.json").number("es_1010_3_highscore"), 200);
    EXPECT_EQ(disk.map("highscores_data.json").text("es_1010_3_name"), "Ana");
}

TEST_F(accounts_of_a_device, begin_their_records_again_beside_a_damaged_file) {
    disk.contents["bestshots_data.json"] = "rubbish";
    set_device_best(folder, bestshot, account, 1, 42);
    EXPECT_EQ(get_device_best(folder, bestshot, account, 1), (device_best_record{"Bob", 42}));
    EXPECT_EQ(disk.read("bestshots_data.json.damaged"), "rubbish");
}

} // namespace
} // namespace briskamot

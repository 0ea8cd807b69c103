// Fuzzes one file of a device with two accounts. The first line names it, and the rest is its content; a name after
// a plus sign gets a correct sum around that content.
#include "fuzz/fuzz.h"
#include "shell/device_records.h"
#include "shell/options.h"
#include "support/journeys.h"

namespace briskamot {
namespace {

// Whatever the file held, options must load, and a value written must come back. The exact
// comparison works because 0.25 has an exact binary form.
void use_options(data_folder& folder) {
    options_map options = options_load(folder);
    options.sounds_music = 0.25;
    options_write(folder, options);
    require(options_load(folder).sounds_music == 0.25);
}

void use_records(data_folder& folder, const account_data& account) {
    require(get_device_best(folder, record_kind::highscore, account, 1).value >= 0);
    // Replaces the record even if the damaged file held a higher value than 500.
    set_device_best(folder, record_kind::highscore, account, 1, 500);
    require(get_device_best(folder, record_kind::highscore, account, 1) == device_best_record{account.name(), 500});
}

void use_account(data_folder& folder, account_data& account) {
    // Loading must bring names, numbers and levels into their valid ranges, whatever the file
    // says.
    require(is_account_name(account.name()) && account.DB_id() >= 0);
    require(account.g_progress_level() >= 1 && account.g_progress_level() <= configuration::level_count);
    require(account.tuto() >= tutorial_step::stopped && account.tuto() <= tutorial_step::black_boxes);
    account.count("nbFinishedGames", 1);
    account.write_best(record_kind::bestshot, 1, 42);
    use_records(folder, account);

    // Nothing here asks for a save, so the changes above must already have reached the folder by
    // themselves.
    const auto stored = account_data::load(folder, account.slot());
    require(stored && stored->name() == account.name() && stored->best(record_kind::bestshot, 1) == 42);
}

void use_profile(data_folder& folder) {
    profile accounts{folder};
    accounts.account_list_load();
    for (int slot = 1; slot <= slot_count; ++slot) {
        // The list tells which slots have names, so it is loaded first. A slot without a name must
        // then stay unloaded.
        accounts.make_current(slot);
        accounts.account_data_load();
        require(accounts.current_account_is_loaded() == accounts.slot_is_named(slot));
        if (accounts.slot_is_named(slot)) use_account(folder, accounts.g_account_current_data);
    }
}

bool holds(const memory_files& files, int slot, std::string_view name) {
    const key_value_map account = files.map(account_file(slot));
    // On the shared device, the account in slot 1 has DB_id 1 and the one in slot 2 has DB_id 2.
    return account.text("name") == name && account.number("DB_id") == slot;
}

} // namespace

void fuzz(std::string_view input) {
    // Built once, then copied for each input, so one input cannot affect the next.
    static const memory_files sound = shared_device().files;
    const std::string_view first_line = take_until('\n', input);
    const bool summed = first_line.starts_with('+');
    // The flag counts as 0 or 1 and so drops the plus sign: "+a.ini" gives "a.ini".
    const std::string name{first_line.substr(summed)};

    memory_files files = sound;
    files.contents[name] = summed ? with_correct_sum(input) : std::string{input};
    data_folder folder{files};
    if (name.ends_with(".ini")) return use_options(folder);
    use_profile(folder);
    // Damage must not spread: an account file may change only if it is the one being fuzzed, so
    // with another name both Ana and Bob must survive.
    require(name == account_file(1) || holds(files, 1, "Ana"));
    require(name == account_file(2) || holds(files, 2, "Bob"));
}

} // namespace briskamot

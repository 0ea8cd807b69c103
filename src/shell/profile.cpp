/*
 * Keeps a list of slots in one file, a record per slot in others, and one account in memory.
 * Loading reads the list, or rebuilds it from the slots' records when it has no current slot to
 * offer. An account that is loaded writes its name and language back into the list, so the record
 * wins where the two differ. List entries are set in memory first and go out with the next save of
 * the whole list, which lets several changes share one write.
 */
#include "shell/profile.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

constexpr const char* list_file = "account_list.json";

std::string slot_key(int slot) {
    return fmt::format("account_{}", slot);
}

} // namespace

void profile::account_list_load() {
    auto stored = files_.load_map(list_file);
    if (!stored || !stored->contains("current")) return account_list_create();
    g_account_list = std::move(*stored);
    account_data_load();
}

// A slot whose record loads with a valid name keeps that name. Any other is marked empty and has
// its record replaced by a new one. If no slot is named, none becomes current and no account is
// loaded.
void profile::account_list_create() {
    g_account_list = {};
    for (int slot = 1; slot <= slot_count; ++slot) {
        const auto survivor = account_data::load(files_, slot);
        const bool named = survivor && is_account_name(survivor->name());
        g_account_list.set(slot_key(slot), named ? survivor->name() : std::string{empty_slot});
        if (!named) account_data{files_, slot}.save();
    }
    make_current(first_named_slot().value_or(no_slot));
    if (first_named_slot()) account_data_load();
}

void profile::account_list_write(std::string_view key, key_value_map::value value) {
    g_account_list.set(key, std::move(value));
    files_.save_map(list_file, g_account_list);
}

std::string profile::account_list_get_name(int slot) const {
    if (slot < 1 || slot > slot_count) return std::string{noone};
    return std::string{g_account_list.text(slot_key(slot)).value_or(empty_slot)};
}

int profile::account_list_get_current_id() const {
    return g_account_list.number_within("current", no_slot, slot_count).value_or(no_slot);
}

int profile::account_list_get_nb() const {
    int taken = 0;
    // Counts by the stored text: Ann, NEW, NEW, Bob, NEW gives 2.
    for (int slot = 1; slot <= slot_count; ++slot) taken += account_list_get_name(slot) != empty_slot;
    return taken;
}

std::optional<int> profile::first_named_slot() const {
    for (int slot = 1; slot <= slot_count; ++slot)
        if (slot_is_named(slot)) return slot;
    return std::nullopt;
}

// `make_current` changes the list without loading anything, so until `account_data_load` runs the
// account in memory may belong to another slot.
bool profile::current_account_is_loaded() const {
    const int current = account_list_get_current_id();
    return current != no_slot && g_account_current_data.slot() == current;
}

account_data profile::fresh_account(int slot, std::string_view name) const {
    account_data account{files_, slot, name};
    account.set("language_current", std::string{code_text(device_language())});
    return account;
}

account_data profile::account_in(int slot) const {
    // The file of an empty slot may still hold a deleted account, which must not come back.
    if (!slot_is_named(slot)) return {files_, no_slot};
    auto account = account_data::load(files_, slot);
    // A named slot whose record does not load gets a fresh one under the list's name, saved at
    // once. The next line uses that same name to mend a record that did load but holds no valid
    // name.
    if (!account) account.emplace(fresh_account(slot, account_list_get_name(slot))).save();
    if (!is_account_name(account->name())) account->set("name", account_list_get_name(slot));
    account->complete_counters();
    return *account;
}

void profile::account_data_load() {
    account_data& account = g_account_current_data;
    account = account_in(account_list_get_current_id());
    if (account.slot() == no_slot) return account.save();

    // The list follows the account: its name too, should the program have ended between the saves of a renaming.
    g_account_list.set(slot_key(account.slot()), account.name());
    if (account.language_current()) g_account_list.set("language", std::string{code_text(account.language_current())});
    files_.save_map(list_file, g_account_list);
    account.account_data_load_levels();
}

void profile::createNewUser(int slot, const std::string& name, std::int64_t server_id) {
    account_data& account = g_account_current_data;
    // An empty slot gets a fresh record, a named slot that is not in memory is read first, and one
    // that is already in memory is changed as it stands.
    if (!slot_is_named(slot))
        account = fresh_account(slot, name);
    else if (account.slot() != slot)
        account = account_in(slot);
    account.set("name", name);
    if (!account.language_current()) account.set("language_current", std::string{code_text(device_language())});

    // The record is saved before the list names it, so no cut-off leaves the name on a deleted account's data.
    account.account_data_write("DB_id", server_id);
    g_account_list.set(slot_key(slot), name);
    make_current(slot);
    account.account_data_load_levels();
}

// The current id must be read before `make_current` replaces it. That call's save also stores the
// two entries set here, and the load that follows puts a blank account in memory.
void profile::delete_current_account() {
    g_account_list.set(slot_key(account_list_get_current_id()), std::string{empty_slot});
    g_account_list.set(slot_key(no_slot), std::string{noone});
    make_current(no_slot);
    account_data_load();
}

std::optional<language_code> profile::device_language() const {
    return parse_language_code(g_account_list.text("language").value_or(noone));
}

void profile::choose_language(language_code language) {
    const std::string code{code_text(language)};
    // Without this test the language could be written to the account of a slot that is no longer
    // current.
    if (current_account_is_loaded()) g_account_current_data.account_data_write("language_current", code);
    account_list_write("language", code);
}

} // namespace briskamot

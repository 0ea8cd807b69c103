// The accounts of the device: the list of its five slots, and the one account that is loaded.
#pragma once

#include "shell/account_data.h"

namespace briskamot {

class profile {
public:
    explicit profile(data_folder& files) : g_account_current_data{files, no_slot}, files_{files} {}

    /// Loads the list and its current account, or makes a list from whatever accounts the slots' files hold.
    void account_list_load();

    /// "NEW" for an empty slot, "noone" for a number that is no slot.
    std::string account_list_get_name(int slot) const;
    std::string account_list_get_current_name() const { return account_list_get_name(account_list_get_current_id()); }
    int account_list_get_current_id() const;
    int account_list_get_nb() const;
    bool slot_is_named(int slot) const { return is_account_name(account_list_get_name(slot)); }
    std::optional<int> first_named_slot() const;

    /// The slot is current at once, but its account is not loaded until `account_data_load`.
    void make_current(int slot) { account_list_write("current", slot); }
    bool current_account_is_loaded() const;

    /// Loads the current slot's account with its level keys; a blank one if the slot is empty.
    void account_data_load();

    /// Makes the slot current under this name and server id. An empty slot starts fresh, in the device's language;
    /// an account keeps all else that it has.
    void createNewUser(int slot, const std::string& name, std::int64_t server_id);
    void delete_current_account();

    /// The language last chosen or loaded on this device.
    std::optional<language_code> device_language() const;
    void choose_language(language_code language);

    account_data g_account_current_data;

private:
    void account_list_create();
    void account_list_write(std::string_view key, key_value_map::value value);
    account_data fresh_account(int slot, std::string_view name) const;
    account_data account_in(int slot) const;

    data_folder& files_;
    key_value_map g_account_list;
};

} // namespace briskamot

/*
 * Keeps an account as a key-value map with typed readers that replace unusable values by defaults.
 * Changes go into memory with set and reach the slot's file when the whole map is saved. Keys of
 * progress and records start with the present language and modes, so changing either switches to
 * another set of values without touching the old one.
 */
#include "shell/account_data.h"

#include "shell/configuration.h"

#include <fmt/core.h>

#include <limits>

namespace briskamot {
namespace {

constexpr std::string_view counters[] = {"nbFinishedGames", "bonus_randomize", "bonus_noblack", "bonus_undo"};
constexpr int largest = std::numeric_limits<int>::max();

std::string file_of(int slot) {
    return fmt::format("accounts/account_{}_data.json", slot);
}

} // namespace

// These names are part of the stored keys, here and in the device's records; changing one would
// orphan the existing values.
std::string_view key_of(record_kind kind) {
    return kind == record_kind::highscore ? "highscore" : "bestshot";
}

account_data::account_data(data_folder& files, int slot, std::string_view name, std::int64_t server_id)
    : files_{&files}, slot_{slot} {
    constexpr game_modes usual;
    set("name", std::string{name});
    set("id", slot);
    set("DB_id", server_id);
    set("language_current", std::string{noone});
    set("language_firstfinished", std::string{noone});
    set("tuto", 0);
    set("mod_turnbased", usual.mod_turnbased);
    set("mod_timebased", usual.mod_timebased);
    set("mod_beginner", usual.mod_beginner);
    set("mod_random", usual.mod_random);
    set("ingame", 0);
    for (const auto counter : counters) set(counter, 0);
}

std::optional<account_data> account_data::load(data_folder& files, int slot) {
    auto stored = files.load_map(file_of(slot));
    if (!stored) return std::nullopt;
    account_data account{files, slot};
    // The stored map replaces the fresh one entirely. Keys that the file lacks stay missing, which
    // is why the readers need defaults and complete_counters exists.
    account.map_ = std::move(*stored);
    return account;
}

void account_data::save() const {
    files_->save_map(file_of(slot_), map_);
}

// Also saves whatever set has changed before.
void account_data::account_data_write(std::string_view key, key_value_map::value value) {
    set(key, std::move(value));
    save();
}

void account_data::count(std::string_view counter, int change) {
    // An unusable count starts from 0. The sum is made in 64 bits, so adding to the largest int
    // does not overflow.
    account_data_write(counter, std::int64_t{map_.number_within(counter, -largest, largest).value_or(0)} + change);
}

void account_data::complete_counters() {
    for (const auto counter : counters)
        if (!map_.number(counter)) account_data_write(counter, 0);
}

// Negative ids read as 0, which means not registered.
std::int64_t account_data::DB_id() const {
    return std::max<std::int64_t>(0, map_.number("DB_id").value_or(0));
}

tutorial_step account_data::tuto() const {
    // The range check makes the cast valid: -1 to 6 pass, and a 9 reads as 0, the welcome page. A
    // step added after the last one needs this bound moved.
    const auto step = map_.number_within("tuto", static_cast<int>(tutorial_step::stopped),
                                         static_cast<int>(tutorial_step::black_boxes));
    return static_cast<tutorial_step>(step.value_or(0));
}

game_modes account_data::modes() const {
    constexpr game_modes usual;
    return {flag("mod_turnbased", usual.mod_turnbased), flag("mod_timebased", usual.mod_timebased),
            flag("mod_beginner", usual.mod_beginner), flag("mod_random", usual.mod_random)};
}

std::optional<language_code> account_data::language(std::string_view key) const {
    return parse_language_code(map_.text(key).value_or(noone));
}

std::string account_data::get_level_key_root() const {
    // The names bind by position, so the order of the fields in game_modes is part of the stored
    // keys. The default modes give "1010" after the language, and level 3 then adds "3_highscore".
    const auto [shots, time, beginner, random] = modes();
    return fmt::format("{}_{:d}{:d}{:d}{:d}_", code_text(language_current()), shots, time, beginner, random);
}

std::string account_data::record_key(record_kind kind, int level) const {
    return fmt::format("{}{}_{}", get_level_key_root(), level, key_of(kind));
}

void account_data::account_data_load_levels() {
    // The progress key stands for the whole set: if it is there, the records are not looked at.
    if (map_.contains(progress_key())) return;
    set(progress_key(), g_progress_level());
    for (int level = 1; level <= configuration::level_count; ++level)
        for (const auto kind : {record_kind::highscore, record_kind::bestshot})
            set(record_key(kind, level), best(kind, level));
}

int account_data::g_progress_level() const {
    // Only the starting value: a stored level takes precedence, even without limits.
    const int at_first = modes().limited() ? 1 : configuration::level_count;
    return map_.number_within(progress_key(), 1, configuration::level_count).value_or(at_first);
}

void account_data::write_progress_level(int level) {
    account_data_write(progress_key(), level);
}

int account_data::best(record_kind kind, int level) const {
    return map_.number_within(record_key(kind, level), 0, largest).value_or(0);
}

// Overwrites without comparing.
void account_data::write_best(record_kind kind, int level, int points) {
    account_data_write(record_key(kind, level), points);
}

} // namespace briskamot

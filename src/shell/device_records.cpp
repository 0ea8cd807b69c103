/*
 * Keeps one file for each kind of record, with two keys per language, mode and level: the holder's
 * name and the value. Writing loads the whole map, changes the two keys and saves it again, so the
 * other records survive.
 */
#include "shell/device_records.h"

#include <fmt/core.h>

#include <limits>

namespace briskamot {
namespace {

std::string file_of(record_kind kind) {
    return kind == record_kind::highscore ? "highscores_data.json" : "bestshots_data.json";
}

std::string level_key(const account_data& account, int level, std::string_view field) {
    return fmt::format("{}{}_{}", account.get_level_key_root(), level, field);
}

} // namespace

device_best_record get_device_best(data_folder& files, record_kind kind, const account_data& account, int level) {
    const auto records = files.load_map(file_of(kind));
    if (!records) {
        // Leaves an empty file behind, so that later reads find one.
        files.save_map(file_of(kind), {});
        return {};
    }
    const auto value =
        records->number_within(level_key(account, level, key_of(kind)), 0, std::numeric_limits<int>::max());
    // The value decides: without a usable one a stored name is ignored, while a value without a
    // name is credited to `noone`.
    if (!value) return {};
    return {std::string{records->text(level_key(account, level, "name")).value_or(noone)}, *value};
}

void set_device_best(data_folder& files, record_kind kind, const account_data& account, int level, int value) {
    auto records = files.load_map(file_of(kind)).value_or(key_value_map{});
    records.set(level_key(account, level, "name"), account.name());
    records.set(level_key(account, level, key_of(kind)), value);
    files.save_map(file_of(kind), records);
}

} // namespace briskamot

// One account's record: who it is, how it plays, how far it has come, and the game that it left unfinished.
#pragma once

#include "lang/language_code.h"
#include "platform/data_folder.h"
#include "shell/game_modes.h"

namespace briskamot {

inline constexpr int slot_count = 5;
inline constexpr int no_slot = 0; ///< Its file takes the writes while no account is current.
inline constexpr std::string_view empty_slot = "NEW";
inline constexpr std::string_view noone = "noone";

constexpr bool is_account_name(std::string_view name) {
    return !name.empty() && name != empty_slot && name != noone;
}

/// The next page that the tutorial shows.
enum class tutorial_step { stopped = -1, welcome, menu, goal, how_to_play, definition, black_letters, black_boxes };

/// The two records that an account, and the device, keep for each level.
enum class record_kind { highscore, bestshot };

std::string_view key_of(record_kind kind);

/// A record only ever saves itself to its own slot. A value that is missing or unusable reads as its default.
class account_data {
public:
    /// A fresh record, in memory only.
    account_data(data_folder& files, int slot, std::string_view name = "", std::int64_t server_id = 0);

    /// Nothing if the slot's file is missing or unreadable.
    static std::optional<account_data> load(data_folder& files, int slot);

    /// Changes a key in memory; the next save takes it along.
    void set(std::string_view key, key_value_map::value value) { map_.set(key, std::move(value)); }
    void save() const;
    void account_data_write(std::string_view key, key_value_map::value value);

    /// Adds to one of the counters, such as `nbFinishedGames`, and saves.
    void count(std::string_view counter, int change);

    /// Gives a record from before the counters existed its zeros.
    void complete_counters();

    int slot() const { return slot_; }
    std::string name() const { return std::string{map_.text("name").value_or("")}; }
    std::int64_t DB_id() const;
    bool registered() const { return DB_id() != 0; }
    bool ingame() const { return flag("ingame", false); }
    tutorial_step tuto() const;
    game_modes modes() const;
    std::optional<std::string_view> text(std::string_view key) const { return map_.text(key); }
    std::optional<language_code> language_current() const { return language("language_current"); }
    std::optional<language_code> language_firstfinished() const { return language("language_firstfinished"); }

    // Progress and records belong to the present language and modes.

    std::string get_level_key_root() const;

    /// Adds, in memory, the keys of a language and mode combination that is met for the first time.
    void account_data_load_levels();

    /// The highest unlocked level.
    int g_progress_level() const;
    void write_progress_level(int level);
    int best(record_kind kind, int level) const;
    void write_best(record_kind kind, int level, int points);

private:
    bool flag(std::string_view key, bool fallback) const { return map_.number_within(key, 0, 1).value_or(fallback); }
    std::optional<language_code> language(std::string_view key) const;
    std::string progress_key() const { return get_level_key_root() + "current"; }
    std::string record_key(record_kind kind, int level) const;

    data_folder* files_;
    int slot_;
    key_value_map map_;
};

} // namespace briskamot

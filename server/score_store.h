// What the server remembers: the registered names, and one ranking for each language, mode and level.
#pragma once

#include "server/database.h"

#include <chrono>
#include <optional>

namespace briskamot::server {

/// The clock by which a score's time is kept: the wall's, so that it holds across a restart.
using wall_clock = std::chrono::system_clock;

struct user {
    std::int64_t id = 0;
    std::string name;
};

struct ranking_key {
    std::string language;
    std::int64_t mode = 0;
    std::int64_t level = 0;
};

/// Ranks run from 1 without gaps; of equal scores the earlier is ahead.
struct ranking_row {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
};

/// Where a posted score stands in its ranking, as the ranking is now.
struct standing {
    std::int64_t rank = 0;
    ranking_row best;
    std::vector<ranking_row> around; ///< Up to five consecutive rows, the posted one as near their middle as it can be.
    bool retried = false;            ///< The post stored nothing: it repeated one stored less than a minute before.
};

/// A change is on the disk when the call that made it returns. Failures are those of `database`.
class score_store {
public:
    /// The file ":memory:" is a store that lasts as long as this object.
    explicit score_store(std::string file);

    /// A store that only reads the file of another, which has made it, and fails at every write. Each may be on a
    /// thread of its own: the file lets one read while the other writes.
    static score_store reader_of(std::string file);

    /// Names that share a key (`name_keys`) are the same name. Where stored names share one, a name is found in the
    /// form in which it was stored first, then by its composed form, its folded form and its skeleton, and among equals
    /// the oldest account.
    std::optional<user> find_user(std::string_view name);

    /// Keeps the name in its composed form. Nothing if it shares a key with a stored name, or if it is not UTF-8.
    std::optional<user> add_user(std::string_view name);

    /// The game posts a game again when the answer to its post came too late, and two games of one account with the
    /// same score within a minute are all but impossible. So a score that the account stored in the same ranking less
    /// than a minute from `now` is not stored again, and the standing is that of the stored one.
    standing add_score(const ranking_key& key, std::int64_t user_id, std::int64_t score, wall_clock::time_point now);

    /// The rankings that have any row, by language, then mode, then level.
    std::vector<ranking_key> rankings();

    std::vector<ranking_row> best_rows(const ranking_key& key, std::int64_t count);

private:
    explicit score_store(database db) : db_{std::move(db)} {}

    /// The names stored before a key was kept stay as they were stored, and get the keys that they lack beside them.
    void key_old_names();
    /// The scores stored before scores kept their time are never taken for a retried post.
    void time_scores();
    /// For names and types that the store itself gives, never for input.
    void add_missing_column(std::string_view table, std::string_view column, std::string_view type);
    std::int64_t find_or_add_ranking(const ranking_key& key);
    std::optional<std::int64_t> retried_row(std::int64_t ranking, std::int64_t user_id, std::int64_t score,
                                            std::int64_t stored_at);
    standing standing_of(const ranking_key& key, std::int64_t ranking, std::int64_t row, std::int64_t score);
    std::int64_t count_at_least(std::int64_t ranking, std::int64_t score);
    std::vector<ranking_row> rows_around(std::int64_t ranking, std::int64_t row, std::int64_t score, std::int64_t rank);

    database db_;
};

} // namespace briskamot::server

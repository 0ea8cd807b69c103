#include "server/score_store.h"

#include "server/names.h"

#include <fmt/core.h>

#include <algorithm>

namespace briskamot::server {
namespace {

// Counting the rows ahead of a score one by one would slow every post as a ranking grows. So the trigger keeps a
// count for each score and for each block of 256 scores, and a rank is a sum of those. A score keeps the wall-clock
// time at which it was stored, in milliseconds since 1970, by which a retried post is found.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        composed_name TEXT COLLATE NOCASE,
        folded_name TEXT,
        skeleton TEXT);
    CREATE TABLE IF NOT EXISTS rankings (
        id INTEGER PRIMARY KEY,
        language TEXT NOT NULL, mode INTEGER NOT NULL, level INTEGER NOT NULL,
        UNIQUE (language, mode, level));
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY,
        ranking INTEGER NOT NULL REFERENCES rankings, user INTEGER NOT NULL REFERENCES users, score INTEGER NOT NULL,
        stored_at INTEGER);
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (ranking, score DESC, id);

    CREATE TABLE IF NOT EXISTS score_counts (
        ranking INTEGER, score INTEGER, count INTEGER NOT NULL, PRIMARY KEY (ranking, score)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS block_counts (
        ranking INTEGER, block INTEGER, count INTEGER NOT NULL, PRIMARY KEY (ranking, block)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS keep_counts AFTER INSERT ON scores BEGIN
        INSERT INTO score_counts VALUES (new.ranking, new.score, 1) ON CONFLICT DO UPDATE SET count = count + 1;
        INSERT INTO block_counts VALUES (new.ranking, new.score >> 8, 1) ON CONFLICT DO UPDATE SET count = count + 1;
    END;
    COMMIT;
)";

constexpr std::int64_t rows_shown_around = 5;
constexpr std::chrono::milliseconds retry_window = std::chrono::minutes{1};

template <class Record, class Row>
std::vector<Record> as_records(const std::vector<Row>& rows) {
    std::vector<Record> records;
    for (const auto& row : rows) records.push_back(std::apply([](auto... cells) { return Record{cells...}; }, row));
    return records;
}

std::optional<user> as_user(const std::vector<std::tuple<std::int64_t, std::string>>& rows) {
    if (rows.empty()) return std::nullopt;
    return as_records<user>(rows).front();
}

std::vector<ranking_row> ranked_from(std::int64_t rank,
                                     const std::vector<std::tuple<std::string, std::int64_t>>& rows) {
    std::vector<ranking_row> ranked;
    for (const auto& [name, score] : rows) ranked.push_back({rank++, name, score});
    return ranked;
}

} // namespace

score_store::score_store(std::string file) : db_{std::move(file)} {
    db_.run_script(schema);
    key_old_names();
    time_scores();
}

score_store score_store::reader_of(std::string file) {
    return score_store{database{std::move(file), database::access::read_only}};
}

std::optional<user> score_store::find_user(std::string_view name) {
    // Every stored name is UTF-8.
    const auto keys = keys_of(name);
    if (!keys) return std::nullopt;
    // Two names stored before a key was kept may share it. Then the one sent as it is stored is the one, and the key
    // that says the most of a name finds it before the others.
    return as_user(db_.run<std::int64_t, std::string>(R"(
        SELECT id, name FROM users WHERE name = ?1 OR composed_name = ?2 OR folded_name = ?3 OR skeleton = ?4
        ORDER BY CASE WHEN name = ?1 THEN 0 WHEN composed_name = ?2 THEN 1 WHEN folded_name = ?3 THEN 2 ELSE 3 END, id
        LIMIT 1)",
                                                      name, keys->composed, keys->folded, keys->skeleton));
}

std::optional<user> score_store::add_user(std::string_view name) {
    const auto keys = keys_of(name);
    if (!keys) return std::nullopt;
    return as_user(db_.run<std::int64_t, std::string>(R"(
        INSERT INTO users (name, composed_name, folded_name, skeleton) SELECT ?1, ?1, ?2, ?3 WHERE NOT EXISTS (
            SELECT 1 FROM users WHERE composed_name = ?1 OR folded_name = ?2 OR skeleton = ?3)
        ON CONFLICT DO NOTHING RETURNING id, name)",
                                                      keys->composed, keys->folded, keys->skeleton));
}

standing score_store::add_score(const ranking_key& key, std::int64_t user_id, std::int64_t score,
                                wall_clock::time_point now) {
    const auto stored_at = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    standing result;
    db_.in_transaction([&] {
        const auto ranking = find_or_add_ranking(key);
        const auto retried = retried_row(ranking, user_id, score, stored_at);
        constexpr auto insert = R"(
            INSERT INTO scores (ranking, user, score, stored_at) VALUES (?1, ?2, ?3, ?4) RETURNING id)";
        const auto row = retried ? *retried : db_.number(insert, ranking, user_id, score, stored_at);
        result = standing_of(key, ranking, row, score);
        result.retried = retried.has_value();
    });
    return result;
}

std::vector<ranking_key> score_store::rankings() {
    return as_records<ranking_key>(db_.run<std::string, std::int64_t, std::int64_t>(
        "SELECT language, mode, level FROM rankings ORDER BY language, mode, level"));
}

std::vector<ranking_row> score_store::best_rows(const ranking_key& key, std::int64_t count) {
    constexpr auto sql = R"(
        SELECT name, score FROM scores JOIN users ON users.id = user
        WHERE ranking = (SELECT id FROM rankings WHERE language = ?1 AND mode = ?2 AND level = ?3)
        ORDER BY score DESC, scores.id LIMIT ?4)";
    return ranked_from(1, db_.run<std::string, std::int64_t>(sql, key.language, key.mode, key.level, count));
}

void score_store::key_old_names() {
    constexpr std::pair<std::string_view, std::string_view> key_columns[] = {
        {"composed_name", "TEXT COLLATE NOCASE"}, {"folded_name", "TEXT"}, {"skeleton", "TEXT"}};
    for (const auto& [column, type] : key_columns) {
        add_missing_column("users", column, type);
        db_.run(fmt::format("CREATE INDEX IF NOT EXISTS users_by_{0} ON users ({0})", column));
    }
    db_.in_transaction([&] {
        for (const auto& [id, name] : db_.run<std::int64_t, std::string>(
                 "SELECT id, name FROM users WHERE composed_name IS NULL OR folded_name IS NULL OR skeleton IS NULL")) {
            // Should a stored name not be UTF-8, it is its own key.
            const auto keys = keys_of(name).value_or(name_keys{name, name, name});
            db_.run("UPDATE users SET composed_name = ?2, folded_name = ?3, skeleton = ?4 WHERE id = ?1", id,
                    keys.composed, keys.folded, keys.skeleton);
        }
    });
}

void score_store::time_scores() {
    add_missing_column("scores", "stored_at", "INTEGER");
    db_.run("CREATE INDEX IF NOT EXISTS scores_by_player ON scores (user, ranking, score, stored_at)");
}

/// A file made before the column was kept has its table without it.
void score_store::add_missing_column(std::string_view table, std::string_view column, std::string_view type) {
    if (db_.number("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2", table, column) == 0)
        db_.run(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, type));
}

std::int64_t score_store::find_or_add_ranking(const ranking_key& key) {
    db_.run("INSERT INTO rankings (language, mode, level) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING", key.language,
            key.mode, key.level);
    return db_.number("SELECT id FROM rankings WHERE language = ?1 AND mode = ?2 AND level = ?3", key.language,
                      key.mode, key.level);
}

/// A clock put back between a post and its retry may date the post later than the retry: what counts is how far apart
/// the two are.
std::optional<std::int64_t> score_store::retried_row(std::int64_t ranking, std::int64_t user_id, std::int64_t score,
                                                     std::int64_t stored_at) {
    constexpr auto sql = R"(
        SELECT id FROM scores
        WHERE user = ?1 AND ranking = ?2 AND score = ?3 AND stored_at > ?4 - ?5 AND stored_at < ?4 + ?5
        ORDER BY stored_at DESC LIMIT 1)";
    const auto found = db_.run<std::int64_t>(sql, user_id, ranking, score, stored_at, retry_window.count());
    if (found.empty()) return std::nullopt;
    return std::get<0>(found.front());
}

/// Of equal scores the earlier is ahead, so a row's rank counts those at least as high, less its equals that came
/// later: for a row that has just been stored, there are none.
standing score_store::standing_of(const ranking_key& key, std::int64_t ranking, std::int64_t row, std::int64_t score) {
    const auto later_equals =
        db_.number("SELECT count(*) FROM scores WHERE ranking = ?1 AND score = ?2 AND id > ?3", ranking, score, row);
    const auto rank = count_at_least(ranking, score) - later_equals;
    return {.rank = rank, .best = best_rows(key, 1).at(0), .around = rows_around(ranking, row, score, rank)};
}

std::int64_t score_store::count_at_least(std::int64_t ranking, std::int64_t score) {
    constexpr auto sql = R"(
        SELECT (SELECT ifnull(sum(count), 0) FROM score_counts WHERE ranking = ?1 AND score BETWEEN ?2 AND (?2 | 255))
             + (SELECT ifnull(sum(count), 0) FROM block_counts WHERE ranking = ?1 AND block > (?2 >> 8)))";
    return db_.number(sql, ranking, score);
}

/// Each side reads the row's equals apart from the other scores, so that each read is one walk along the index from
/// where the row stands, however many equals it has.
std::vector<ranking_row> score_store::rows_around(std::int64_t ranking, std::int64_t row, std::int64_t score,
                                                  std::int64_t rank) {
    constexpr auto downwards = R"(
        WITH behind (id, user, score) AS (
            SELECT * FROM (SELECT id, user, score FROM scores WHERE ranking = ?1 AND score = ?2 AND id > ?3
                           ORDER BY id LIMIT ?4)
            UNION ALL
            SELECT * FROM (SELECT id, user, score FROM scores WHERE ranking = ?1 AND score < ?2
                           ORDER BY score DESC, id LIMIT ?4))
        SELECT name, behind.score FROM behind JOIN users ON users.id = user ORDER BY behind.score DESC, behind.id
        LIMIT ?4)";
    constexpr auto upwards = R"(
        WITH ahead (id, user, score) AS (
            SELECT * FROM (SELECT id, user, score FROM scores WHERE ranking = ?1 AND score = ?2 AND id <= ?3
                           ORDER BY id DESC LIMIT ?4)
            UNION ALL
            SELECT * FROM (SELECT id, user, score FROM scores WHERE ranking = ?1 AND score > ?2
                           ORDER BY score, id DESC LIMIT ?4))
        SELECT name, ahead.score FROM ahead JOIN users ON users.id = user ORDER BY ahead.score, ahead.id DESC
        LIMIT ?4)";

    // What one side cannot fill, at either end of the ranking, goes to the other.
    const auto room_behind = std::max(rows_shown_around / 2, rows_shown_around - rank);
    auto rows = db_.run<std::string, std::int64_t>(downwards, ranking, score, row, room_behind);
    const auto from_row =
        db_.run<std::string, std::int64_t>(upwards, ranking, score, row, rows_shown_around - std::ssize(rows));
    rows.insert(rows.begin(), from_row.rbegin(), from_row.rend());
    return ranked_from(rank + 1 - std::ssize(from_row), rows);
}

} // namespace briskamot::server

/*
 * Wraps one SQLite connection and turns each failing result code into an exception through `check`
 * and `fail`. `run` borrows a statement from `prepared`, binds its values, steps through the rows
 * and reads their columns; the statement is reset when the loan ends, even if a step throws.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace briskamot::server {
namespace {

/// Long enough to sit out another program's write, and shorter than the game waits for a reply.
constexpr int lock_wait_ms = 2000;

} // namespace

database::database(std::string file, access mode) : file_{std::move(file)}, connection_{nullptr, sqlite3_close} {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        file_.c_str(), &opened,
        mode == access::read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a connection even when opening fails. Owning it first lets `check` read
    // its message and still closes it.
    connection_.reset(opened);
    check(result);
    // SQLite settles for reading when it may not write.
    if (mode == access::read_write && sqlite3_db_readonly(opened, "main")) fail("the file is read-only");
    check(sqlite3_busy_timeout(opened, lock_wait_ms));
}

void database::run_script(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void database::in_transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so that the wait for another writer happens here and not
    // halfway through `work`.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some failures, a full disk among them, SQLite has already rolled back.
        if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
        throw;
    }
}

// The text of the SQL is the key, so the same text shares one statement: finish with one loan
// before asking for the same text again.
database::handle<sqlite3_stmt> database::prepared(std::string_view sql) {
    auto known = statements_.find(sql);
    if (known == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        // Finalized when the map goes, which is before `connection_` as it is declared later;
        // `sqlite3_close` refuses while statements remain.
        known = statements_.emplace(sql, handle<sqlite3_stmt>{statement, sqlite3_finalize}).first;
    }
    return {known->second.get(), sqlite3_reset};
}

void database::bind(sqlite3_stmt* statement, int parameter, std::int64_t value) const {
    check(sqlite3_bind_int64(statement, parameter, value));
}

void database::bind(sqlite3_stmt* statement, int parameter, std::string_view value) const {
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so `value` need not outlive the call.
    check(sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool database::step(sqlite3_stmt* statement) const {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
}

void database::read(sqlite3_stmt* statement, int column, std::int64_t& value) {
    value = sqlite3_column_int64(statement, column);
}

void database::read(sqlite3_stmt* statement, int column, std::string& value) {
    const auto* text = sqlite3_column_text(statement, column);
    // The size is asked for after the text, so it counts the bytes of the UTF-8 form. A NULL
    // column gives no text and 0 bytes, hence an empty string.
    value.assign(text, text + sqlite3_column_bytes(statement, column));
}

void database::check(int result) const {
    if (result != SQLITE_OK) fail(sqlite3_errmsg(connection_.get()));
}

void database::fail(std::string_view reason) const {
    throw std::runtime_error{fmt::format("cannot use the database {}: {}", file_, reason)};
}

} // namespace briskamot::server

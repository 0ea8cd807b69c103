// An SQLite connection whose statements are prepared once, and take their values as parameters only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace briskamot::server {

/// Every failure is a `std::runtime_error` that names the file. For one thread at a time.
class database {
public:
    enum class access { read_write, read_only };

    /// Creates the file if it is missing and may be written. One opened read-only fails at every write.
    explicit database(std::string file, access mode = access::read_write);

    /// Runs several statements that have no parameters.
    void run_script(const char* sql);

    /// Runs one statement, with the values as ?1, ?2 and so on, and returns its rows.
    template <class... Columns>
    std::vector<std::tuple<Columns...>> run(std::string_view sql, const auto&... values) {
        const auto statement = prepared(sql);
        [[maybe_unused]] int parameter = 0;
        (bind(statement.get(), ++parameter, values), ...);

        std::vector<std::tuple<Columns...>> rows;
        while (step(statement.get())) {
            [[maybe_unused]] int column = 0;
            std::apply([&](auto&... cell) { (read(statement.get(), column++, cell), ...); }, rows.emplace_back());
        }
        return rows;
    }

    /// Runs a statement whose result is always one number.
    std::int64_t number(std::string_view sql, const auto&... values) {
        return std::get<0>(run<std::int64_t>(sql, values...).at(0));
    }

    /// Commits what `work` did, or undoes all of it if anything throws.
    void in_transaction(const std::function<void()>& work);

private:
    template <class T>
    using handle = std::unique_ptr<T, int (*)(T*)>;

    /// Lends a statement, which is reset when the handle goes.
    handle<sqlite3_stmt> prepared(std::string_view sql);
    void bind(sqlite3_stmt* statement, int parameter, std::int64_t value) const;
    void bind(sqlite3_stmt* statement, int parameter, std::string_view value) const;
    bool step(sqlite3_stmt* statement) const;
    static void read(sqlite3_stmt* statement, int column, std::int64_t& value);
    static void read(sqlite3_stmt* statement, int column, std::string& value);
    void check(int result) const;
    [[noreturn]] void fail(std::string_view reason) const;

    std::string file_;
    handle<sqlite3> connection_;
    std::map<std::string, handle<sqlite3_stmt>, std::less<>> statements_;
};

} // namespace briskamot::server

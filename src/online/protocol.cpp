/*
 * Translates between the program's types and the server's messages. For a request it supplies
 * name, path, headers and JSON body; for an answer read_reply turns the text into a server_reply.
 * Nothing in an answer is taken on faith: each member is checked for its type, and one that does
 * not fit is left empty or skipped.
 */
#include "online/protocol.h"

#include "platform/json.h"
#include "platform/text.h"
#include "shell/account_data.h"

#include <fmt/core.h>

#include <array>

namespace briskamot {
namespace {

constexpr std::size_t longest_name = 48;
constexpr std::size_t longest_number = 12;

struct request_form {
    std::string_view name;
    std::string_view path;
    std::string_view content_type;
};

// The request type's numeric value is the index, so the rows must keep the order of that
// enumeration.
constexpr std::array<request_form, 5> request_forms{{
    {"CHECK_CONNECTION", "/checkConnection", "text/html"},
    {"CHECK_NAME", "/user/checkName", "text/html"},
    {"LOGIN", "/user/login", "application/json"},
    {"POST_USER", "/user/new", "application/json"},
    {"POST_SCORE", "/b_score/new", "application/json"},
}};

const request_form& form_of(request_type type) {
    return request_forms.at(static_cast<std::size_t>(type));
}

/// A missing member, and any member of what is no object, is null.
json member(const json& object, const char* key) {
    return object.contains(key) ? object[key] : json{};
}

std::string number_text(const json& number) {
    const auto whole = whole_number(number);
    // Whole numbers are written as integers, others as their JSON text; both are subject to the
    // length limit.
    return printable(whole ? std::to_string(*whole) : compact_text(number), longest_number);
}

std::optional<ranking_row> read_row(const json& row) {
    const json rank = member(row, "scoreRank");
    const json name = member(row, "userName");
    const json score = member(row, "scoreValue");
    const json is_new = member(row, "scoreNew");
    // A row counts only as a whole: one missing member, or one of the wrong type, drops it, and
    // read_entries goes on with the next.
    if (!rank.is_number() || !name.is_string() || !score.is_number() || !is_new.is_boolean()) return std::nullopt;
    return ranking_row{number_text(rank), printable(name.get<std::string>(), longest_name), number_text(score),
                       is_new.get<bool>()};
}

std::optional<ranking> read_entries(const json& entries) {
    // No array, or an empty one, means no ranking at all. That differs from a ranking whose rows
    // were all dropped, which is returned but marked unusable.
    if (!entries.is_array() || entries.empty()) return std::nullopt;
    ranking result;
    for (const json& entry : entries) {
        // An empty object ends the reading and makes the ranking unusable, though the rows before
        // it are kept: a good row, then {}, then another good row gives one row and false.
        if (entry.is_object() && entry.empty()) return ranking{result.rows, false};
        if (const auto row = read_row(entry)) result.rows.push_back(*row);
    }
    result.usable = !result.rows.empty();
    return result;
}

std::optional<std::string> read_user_name(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto name = value.get<std::string>();
    // A name that printable would alter is refused, not trimmed, since the altered text would be a
    // different name.
    if (!is_account_name(name) || printable(name, longest_name) != name) return std::nullopt;
    return name;
}

std::optional<std::string> read_error(const json& object) {
    // A body that is no object, or an empty one, is itself an error; no value means that the
    // server reported none.
    if (!object.is_object() || object.empty()) return "undefined";
    if (!object.contains("error")) return std::nullopt;
    const json& error = object["error"];
    // The mere presence of the member counts, so even a null error is reported as one.
    return error.is_string() ? error.get<std::string>() : compact_text(error);
}

} // namespace

std::string_view name_of(request_type type) {
    return form_of(type).name;
}

std::string_view path_of(request_type type) {
    return form_of(type).path;
}

text_map headers_of(request_type type) {
    return {{"User-Agent", "Mozilla/5.0 (Windows NT 6.3; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                           "Chrome/47.0.2526.73 Safari/537.36"},
            {"Content-Type", std::string{form_of(type).content_type}},
            {"Accept", "*/*"},
            {"Accept-Encoding", "gzip,deflate,sdch"},
            {"Accept-Language", "fr-FR,fr;q=0.8,en-US;q=0.6,en;q=0.4"}};
}

std::string name_object(const std::string& name) {
    return compact_text({{"userName", name}});
}

std::string score_object(const posted_score& score) {
    // Doubled braces are fmt's escape for a single one. Mode and level give their id as name too:
    // mode 2 becomes "modeId":2,"modeName":"2". The user name has no quotes in the pattern because
    // compact_text writes it as a JSON string, quotes and escapes included.
    return fmt::format(R"({{"user":{{"userId":{0},"userName":{1}}},"mode":{{"modeId":{2},"modeName":"{2}"}},)"
                       R"("level":{{"levelId":{3},"levelName":"{3}"}},"scoreValue":{4},"scoreL":"{5}",)"
                       R"("scoreRank":0,"scoreNew":true}})",
                       score.v_user_ID, compact_text(score.v_user_NAME), score.v_mode_ID, score.v_level_ID,
                       score.v_score_VALUE, score.v_score_L);
}

server_reply read_reply(std::string_view body) {
    // The bare words answer the name check and say whether the name is taken, so "false" means
    // free. They return before any JSON is read.
    if (body == "true" || body == "false") return {.name_is_free = body == "false"};

    // One malformed name must not cost the whole ranking.
    const json object = parse_json(encode_utf8(decode_utf8(body)));
    const auto id = whole_number(member(object, "userId"));
    // An empty optional compares as less than any number, so this one test rejects both a missing
    // id and a negative one: -1 gives no id, 0 is kept.
    return {.error = read_error(object),
            .userId = id >= 0 ? id : std::nullopt,
            .userName = read_user_name(member(object, "userName")),
            .entries = read_entries(member(object, "entries"))};
}

} // namespace briskamot

/*
 * Turns the game's JSON bodies into checked values, throwing `bad_request` at the first fault
 * found. Each reader parses the whole body, then fetches fields through small helpers that check
 * presence first, then type, then range. The rule for a name's length and characters stands apart,
 * as a plain test on text.
 */
#include "server/request_bodies.h"

#include "server/languages.h"
#include "server/names.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace briskamot::server {
namespace {

using nlohmann::json;

constexpr int deepest_nesting = 8;
constexpr int shortest_name = 3;
constexpr int longest_name = 14;
// One id for each combination of four flags, 1 to 16.
constexpr int mode_count = 16;
constexpr int level_count = 10;
constexpr int highest_score = 1'000'000;

// Called by the parser as it goes, so a deep body is dropped midway. The throw gets out although
// `parse` turns exceptions off, since that setting covers only the parser's own errors.
bool refuse_deep_nesting(int depth, json::parse_event_t, json&) {
    if (depth > deepest_nesting) throw bad_request{"the body is nested too deeply"};
    return true;
}

json parse(std::string_view body) {
    auto value = json::parse(body, refuse_deep_nesting, /*allow_exceptions=*/false);
    // The parser takes a zero byte for the end of the text.
    if (value.is_discarded() || body.find('\0') != std::string_view::npos) throw bad_request{"the body is not JSON"};
    return value;
}

// The result points into `object`, which must outlive it. In a value that is no object, `find`
// finds nothing, so an array or a number is also refused as missing the key.
const json& member(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw bad_request{fmt::format("{} is missing", key)};
    return *found;
}

std::string text(const json& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.is_string()) throw bad_request{fmt::format("{} must be a text", key)};
    return value.get<std::string>();
}

std::int64_t whole_number(const json& object, const char* key, std::uint64_t least, std::uint64_t most) {
    const auto& value = member(object, key);
    // The parser marks -1 as signed and 5.0 as floating, so both fail the type test, which must
    // come before the value is read.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < least || value.get<std::uint64_t>() > most)
        throw bad_request{fmt::format("{} must be a whole number from {} to {}", key, least, most)};
    return value.get<std::int64_t>();
}

std::string language(const json& object, const char* key) {
    auto code = text(object, key);
    for (const auto& known : ranked_languages)
        if (code == known.code) return code;
    throw bad_request{fmt::format("{} is not a language of the game", key)};
}

} // namespace

std::string read_name_object(std::string_view body) {
    return text(parse(body), "userName");
}

std::string read_new_name(std::string_view body) {
    const auto name = read_name_object(body);
    if (auto fault = lookalike_fault(name)) throw bad_request{std::move(*fault)};
    return composed(name).value();
}

// The ids sit one level down, in the objects "user", "mode" and "level"; the language and score
// are at the top.
posted_score read_score_object(std::string_view body) {
    const auto object = parse(body);
    posted_score post;
    post.player.id = whole_number(member(object, "user"), "userId", 1, std::numeric_limits<std::int64_t>::max());
    post.player.name = text(member(object, "user"), "userName");
    post.ranking.language = language(object, "scoreL");
    post.ranking.mode = whole_number(member(object, "mode"), "modeId", 1, mode_count);
    post.ranking.level = whole_number(member(object, "level"), "levelId", 1, level_count);
    post.score = whole_number(object, "scoreValue", 0, highest_score);
    return post;
}

bool is_allowed_name(std::string_view name) {
    int characters = 0;
    unsigned char previous = 0;
    // Unsigned, since bytes from 0x80 up could otherwise be negative and pass for control
    // characters.
    for (const unsigned char byte : name) {
        // The second range of control characters, U+0080 to U+009F, is written C2 80 to C2 9F.
        if (byte < 0x20 || byte == 0x7f || (previous == 0xc2 && byte < 0xa0)) return false;
        const bool continues_a_character = (byte & 0xc0) == 0x80;
        // Counts code points, not bytes: three characters of three bytes each count as 3, and a
        // separate combining accent counts as one more.
        if (!continues_a_character) ++characters;
        previous = byte;
    }
    return characters >= shortest_name && characters <= longest_name;
}

} // namespace briskamot::server

#include "server/request_head.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace briskamot::server {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool same_name(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Cuts the next line off `text`, without its line feed and one carriage return before it. Nothing if no line feed
/// has come yet.
std::optional<std::string_view> next_line(std::string_view& text) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    auto line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// METHOD SP TARGET SP HTTP/1.x. The target runs from the first space to the last, as the library reads it.
std::optional<reply> check_request_line(std::string_view line) {
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    const auto target = first == last ? std::string_view{} : line.substr(first + 1, last - first - 1);
    const auto version = first == last ? std::string_view{} : line.substr(last + 1);
    const bool is_version = version.size() == 8 && version.starts_with("HTTP/") && is_digit(version[5]) &&
                            version[6] == '.' && is_digit(version[7]);
    if (first == 0 || target.find_first_not_of(' ') == std::string_view::npos || !is_version)
        return refusal(400, "the request line is not METHOD TARGET HTTP/1.1");
    if (version[5] != '1') return refusal(505, fmt::format("{} is not spoken here, only HTTP/1.1", version));
    return std::nullopt;
}

/// Digits alone, after any blanks; one that does not fit is far too long a body.
std::optional<reply> read_length(std::string_view value, std::optional<std::uint64_t>& length) {
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    if (value.empty() || !std::ranges::all_of(value, is_digit)) return refusal(400, "Content-Length is not a number");
    std::uint64_t number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{}) return body_too_large();
    if (length && *length != number) return refusal(400, "Content-Length is given twice, with different values");
    length = number;
    return std::nullopt;
}

/// NAME: VALUE, or a line that goes on the one before it.
std::optional<reply> check_header_line(std::string_view line, std::optional<std::uint64_t>& length) {
    if (is_blank(line.front())) return std::nullopt;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return refusal(400, "a header line has no colon");
    const auto name = line.substr(0, colon);
    if (name.empty() || std::ranges::any_of(name, is_blank))
        return refusal(400, "a header has no name, or a blank in it");
    return same_name(name, "Content-Length") ? read_length(line.substr(colon + 1), length) : std::nullopt;
}

/// Each line as soon as it has come whole.
head_check check_lines(std::string_view head) {
    auto line = next_line(head);
    while (line && line->empty()) line = next_line(head); // Blank lines before a request are allowed.
    if (!line) return {};
    if (auto refused = check_request_line(*line)) return {.refusal = std::move(refused)};

    std::optional<std::uint64_t> length;
    while ((line = next_line(head)))
        if (line->empty())
            return {.whole = true};
        else if (auto refused = check_header_line(*line, length))
            return {.refusal = std::move(refused)};
    return {};
}

} // namespace

head_check check_head(std::string_view received) {
    auto check = check_lines(received.substr(0, largest_head));
    if (!check.whole && !check.refusal && received.size() > largest_head)
        check.refusal = refusal(431, fmt::format("the request's head is longer than {} bytes", largest_head));
    return check;
}

} // namespace briskamot::server

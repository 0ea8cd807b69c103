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

std::string_view without_leading_blanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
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
    value = without_leading_blanks(value);
    if (value.empty() || !std::ranges::all_of(value, is_digit)) return refusal(400, "Content-Length is not a number");
    std::uint64_t number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc{}) return body_too_large();
    if (length && *length != number) return refusal(400, "Content-Length is given twice, with different values");
    length = number;
    return std::nullopt;
}

/// How the body is told apart from what follows it.
struct framing {
    std::optional<std::uint64_t> length;
    bool chunked = false;
};

/// Chunked is the one transfer coding understood; the library would wait for the end of any other body that never
/// comes.
std::optional<reply> read_coding(std::string_view value, framing& body) {
    value = without_leading_blanks(value);
    if (!same_name(value, "chunked")) return refusal(400, "Transfer-Encoding is not chunked");
    body.chunked = true;
    return std::nullopt;
}

/// NAME: VALUE, or a line that goes on the one before it.
std::optional<reply> check_header_line(std::string_view line, framing& body) {
    if (is_blank(line.front())) return std::nullopt;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return refusal(400, "a header line has no colon");
    const auto name = line.substr(0, colon);
    if (name.empty() || std::ranges::any_of(name, is_blank))
        return refusal(400, "a header has no name, or a blank in it");
    const auto value = line.substr(colon + 1);
    if (same_name(name, "Content-Length")) return read_length(value, body.length);
    return same_name(name, "Transfer-Encoding") ? read_coding(value, body) : std::nullopt;
}

/// Each line as soon as it has come whole. Leaves in `head` what follows it.
head_check check_lines(std::string_view& head, framing& body) {
    auto line = next_line(head);
    while (line && line->empty()) line = next_line(head); // Blank lines before a request are allowed.
    if (!line) return {};
    if (auto refused = check_request_line(*line)) return {.refusal = std::move(refused)};

    while ((line = next_line(head)))
        if (line->empty())
            return {.whole = true};
        else if (auto refused = check_header_line(*line, body))
            return {.refusal = std::move(refused)};
    return {};
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// SIZE[;EXTENSION], its data and a line end, for each chunk; then the last one, of size 0, trailer lines NAME: VALUE
/// and a blank line. A body that grows past the largest one is whole as far as this goes.
head_check check_chunks(std::string_view body) {
    std::uint64_t size = 0;
    for (std::uint64_t total = 0;; total += size) {
        const auto line = next_line(body);
        if (!line) return {};
        const auto digits = line->substr(0, line->find(';'));
        if (digits.empty() || !std::ranges::all_of(digits, is_hex_digit))
            return {.refusal = refusal(400, "a chunk's size is not a hexadecimal number")};
        if (std::from_chars(digits.data(), digits.data() + digits.size(), size, 16).ec != std::errc{})
            return {.refusal = body_too_large()};
        if (size == 0) break;
        if (size > largest_body - total) return {.whole = true};
        if (body.size() < size) return {};
        // Its data ends with a line end, as every line does: CR LF, or a line feed alone.
        body.remove_prefix(size);
        if (body.empty() || body == "\r") return {};
        if (!body.starts_with('\n') && !body.starts_with("\r\n"))
            return {.refusal = refusal(400, "a chunk is longer than its size")};
        body.remove_prefix(body.starts_with('\n') ? 1 : 2);
    }
    while (const auto line = next_line(body))
        if (line->empty())
            return {.whole = true};
        else if (is_blank(line->front()) || line->find(':') == std::string_view::npos)
            return {.refusal = refusal(400, "a trailer line is not NAME: VALUE")};
    return {};
}

} // namespace

head_check check_head(std::string_view received) {
    auto rest = received.substr(0, largest_head);
    framing body;
    auto check = check_lines(rest, body);
    if (!check.whole && !check.refusal && received.size() > largest_head)
        check.refusal = refusal(431, fmt::format("the request's head is longer than {} bytes", largest_head));
    if (!check.whole || !body.chunked) return check;

    const auto chunks = received.substr(static_cast<std::size_t>(rest.data() - received.data()));
    check = check_chunks(chunks.substr(0, largest_chunked_body));
    check.whole = check.whole || (!check.refusal && chunks.size() > largest_chunked_body);
    return check;
}

} // namespace briskamot::server

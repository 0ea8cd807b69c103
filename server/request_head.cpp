#include "server/request_head.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace briskamot::server {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// What HTTP calls a token: the library reads a name with anything else in it, a NUL among them, otherwise.
bool is_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) ||
           std::string_view{"!#$%&'*+-.^_`|~"}.find(c) != std::string_view::npos;
}

/// Anything but a control character, though a tab is a blank.
bool is_value_character(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte != 0x7f) || c == '\t';
}

std::string_view without_leading_blanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool same_name(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

head_check refused(reply refusal) {
    return {.refusal = std::move(refusal)};
}

/// The library keeps each argument of the query, which it splits at every '&' after the first '?'.
std::size_t query_arguments(std::string_view target) {
    const auto query = target.find('?');
    return query == std::string_view::npos
               ? 0
               : 1 + static_cast<std::size_t>(std::ranges::count(target.substr(query), '&'));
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
    if (query_arguments(target) > most_query_arguments)
        return refusal(414, fmt::format("the query has more than {} arguments", most_query_arguments));
    return std::nullopt;
}

/// NAME: VALUE, for a header or a trailer. A line that begins with a blank goes on the one before it, and the library
/// glues it to that one's name, where nothing else would look for it; HTTP/1.1 allows such a line to be refused.
std::optional<reply> check_field_line(std::string_view line, std::string_view what) {
    if (is_blank(line.front())) return refusal(400, fmt::format("a {} line is folded onto the one before it", what));
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return refusal(400, fmt::format("a {} line has no colon", what));
    const auto name = line.substr(0, colon);
    if (name.empty() || !std::ranges::all_of(name, is_name_character))
        return refusal(400, fmt::format("a {} has no name, or a character in it that no name may hold", what));
    // The library reads a value up to a NUL, where the screen reads on to the line end, and a proxy may pass one on.
    if (!std::ranges::all_of(line.substr(colon + 1), is_value_character))
        return refusal(400, fmt::format("a {}'s value holds a control character", what));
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

/// Chunked is the one transfer coding understood; the library would wait for the end of any other body that never
/// comes.
std::optional<reply> read_coding(std::string_view value, body_framing& body) {
    if (!same_name(without_leading_blanks(value), "chunked")) return refusal(400, "Transfer-Encoding is not chunked");
    body.chunked = true;
    return std::nullopt;
}

/// The library splits a Cookie header at each ';' and ','.
unsigned cookies_in(std::string_view value) {
    return 1 + static_cast<unsigned>(std::ranges::count_if(value, [](char c) { return c == ';' || c == ','; }));
}

/// As far as C reads a string.
std::string_view up_to_nul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// The library turns each % and two hexadecimal digits into the byte that they give, and leaves any other % as it is.
std::string unescaped(std::string_view path) {
    std::string bytes;
    for (std::size_t i = 0; i < path.size(); ++i) {
        std::uint8_t escaped = 0;
        if (path[i] == '%' && i + 2 < path.size() && is_hex_digit(path[i + 1]) && is_hex_digit(path[i + 2])) {
            std::from_chars(&path[i + 1], &path[i + 3], escaped, 16);
            bytes += static_cast<char>(escaped);
            i += 2;
        } else {
            bytes += path[i];
        }
    }
    return bytes;
}

} // namespace

/// The library reads the method up to the first space, and the target from the spaces after it to the last space; the
/// path ends at the first '?' of the target, and is unescaped. It hands both over as C strings, which end at a NUL.
answerer answerer_of(std::string_view request_line) {
    const auto first = request_line.find(' ');
    const auto last = request_line.rfind(' ');
    if (first == std::string_view::npos || first == last) return answerer::game;
    const auto method = up_to_nul(request_line.substr(0, first));
    auto target = request_line.substr(first + 1, last - first - 1);
    target.remove_prefix(std::min(target.find_first_not_of(' '), target.size()));
    const auto path = unescaped(target.substr(0, target.find('?')));
    // A HEAD asks about the page as a GET does, so it goes where the page is.
    const request asked{.method = method == "HEAD" ? "GET" : method, .path = up_to_nul(path)};
    return kind_of(asked) == request_kind::rankings_page ? answerer::pages : answerer::game;
}

head_check head_reader::read(std::string_view received) {
    while (part_ != part::done) {
        if (part_ == part::counted_body) {
            if (received.size() < limit()) break;
            verdict_ = {.whole = true};
            part_ = part::done;
            break;
        }
        const auto line = next_line(received.substr(0, limit()));
        if (!line) break;
        if (auto decided = read_line(*line, received)) {
            verdict_ = std::move(*decided);
            part_ = part::done;
        }
    }
    if (part_ != part::done && received.size() > limit()) {
        verdict_ = refused(part_ == part::request_line || part_ == part::header_lines
                               ? refusal(431, fmt::format("the request's head is longer than {} bytes", largest_head))
                               : refusal(413, fmt::format("the chunked body is longer than {} bytes with its framing",
                                                          largest_chunked_body)));
        part_ = part::done;
    }
    return verdict_;
}

std::size_t head_reader::awaited() const {
    return part_ == part::counted_body ? limit() : sought_ + 1;
}

std::optional<std::string_view> head_reader::forwarded_for(std::string_view received) const {
    if (!forwarded_for_) return std::nullopt;
    return received.substr(forwarded_for_->start, forwarded_for_->size);
}

std::string_view head_reader::request_line(std::string_view received) const {
    return received.substr(request_line_.start, request_line_.size);
}

/// Without its line feed and one carriage return before it. Nothing if no line feed has come yet.
std::optional<std::string_view> head_reader::next_line(std::string_view received) {
    const auto end = received.find('\n', sought_);
    if (end == std::string_view::npos) {
        sought_ = std::max(sought_, received.size());
        return std::nullopt;
    }
    auto line = received.substr(line_start_, end - line_start_);
    line_start_ = sought_ = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::optional<head_check> head_reader::read_line(std::string_view line, std::string_view received) {
    // The library would end a request line at a carriage return alone, where the screen reads on to the line feed.
    if (line.find('\r') != std::string_view::npos)
        return refused(refusal(400, "a line holds a carriage return that is not before its line feed"));
    switch (part_) {
    case part::request_line:
        if (line.empty()) return std::nullopt; // Blank lines before a request are allowed.
        part_ = part::header_lines;
        request_line_ = {static_cast<std::size_t>(line.data() - received.data()), line.size()};
        if (auto refusal = check_request_line(line)) return refused(std::move(*refusal));
        return std::nullopt;
    case part::header_lines: return line.empty() ? read_end_of_head() : read_header_line(line, received);
    case part::chunk_size: return read_chunk_size(line);
    case part::chunk_end:
        // Its data ends with a line end, as every line does: CR LF, or a line feed alone.
        if (!line.empty()) return refused(refusal(400, "a chunk is longer than its size"));
        part_ = part::chunk_size;
        return std::nullopt;
    case part::trailer_lines: return line.empty() ? head_check{.whole = true} : read_trailer_line(line);
    case part::counted_body:
    case part::done: break;
    }
    return std::nullopt;
}

std::optional<head_check> head_reader::read_header_line(std::string_view line, std::string_view received) {
    if (auto fault = read_field_line(line, "header")) return refused(std::move(*fault));
    const auto colon = line.find(':');
    const auto name = line.substr(0, colon);
    const auto value = line.substr(colon + 1);
    std::optional<reply> fault;
    if (same_name(name, "Content-Length"))
        fault = read_length(value, body_.length);
    else if (same_name(name, "Transfer-Encoding"))
        fault = read_coding(value, body_);
    else if (same_name(name, "Cookie") && (cookies_ += cookies_in(value)) > most_cookies)
        fault = refusal(431, fmt::format("the head has more than {} cookies", most_cookies));
    else if (same_name(name, "X-Forwarded-For"))
        forwarded_for_ = place{static_cast<std::size_t>(value.data() - received.data()), value.size()};
    if (fault) return refused(std::move(*fault));
    return std::nullopt;
}

/// A request with both a length and a coding could be read by their length or by their chunks. A body longer than the
/// server takes is refused before it comes, so that it holds nothing.
std::optional<head_check> head_reader::read_end_of_head() {
    if (body_.length && body_.chunked)
        return refused(refusal(400, "a request has both Content-Length and Transfer-Encoding"));
    has_head_ = true;
    body_start_ = line_start_;
    if (body_.chunked) {
        part_ = part::chunk_size;
        return std::nullopt;
    }
    if (body_.length > largest_body) return refused(body_too_large());
    if (body_.length.value_or(0) == 0) return head_check{.whole = true};
    part_ = part::counted_body;
    return std::nullopt;
}

/// SIZE[;EXTENSION], then its data and a line end; then the last one, of size 0, trailer lines NAME: VALUE and a
/// blank line.
std::optional<head_check> head_reader::read_chunk_size(std::string_view line) {
    const auto digits = line.substr(0, line.find(';'));
    if (digits.empty() || !std::ranges::all_of(digits, is_hex_digit))
        return refused(refusal(400, "a chunk's size is not a hexadecimal number"));
    std::uint64_t size = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), size, 16).ec != std::errc{} ||
        size > largest_body - body_size_)
        return refused(body_too_large());
    body_size_ += size;
    part_ = size == 0 ? part::trailer_lines : part::chunk_end;
    line_start_ = sought_ = line_start_ + size;
    return std::nullopt;
}

std::optional<head_check> head_reader::read_trailer_line(std::string_view line) {
    if (auto fault = read_field_line(line, "trailer")) return refused(std::move(*fault));
    return std::nullopt;
}

/// Trailers are kept as headers are.
std::optional<reply> head_reader::read_field_line(std::string_view line, std::string_view what) {
    if (++field_lines_ > most_header_lines)
        return refusal(431, fmt::format("the request has more than {} header and trailer lines", most_header_lines));
    return check_field_line(line, what);
}

std::size_t head_reader::limit() const {
    switch (part_) {
    case part::request_line:
    case part::header_lines: return largest_head;
    case part::counted_body: return body_start_ + static_cast<std::size_t>(*body_.length);
    default: return body_start_ + largest_chunked_body;
    }
}

} // namespace briskamot::server

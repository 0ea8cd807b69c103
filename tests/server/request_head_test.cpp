/*
 * Feeds raw HTTP requests to head_reader and checks whether it finds them whole, refuses them with
 * a status, or waits for more. Tables pair the bytes with the expected verdict, and both ways of
 * reading reduce to an outcome that can be compared. The reader keeps its state between calls, yet
 * each call gets everything from the first byte on, not just the new bytes.
 */
#include "program.h"
#include "server/request_head.h"

#include <random>

namespace briskamot::server {
namespace {

// Each header passed in brings its own CRLF; the blank line that ends the head is added here.
// Nothing is derived from the body, so a caller states its Content-Length or chunking itself, and
// can state it wrongly on purpose.
std::string request(std::string_view target, std::string_view headers, std::string_view body = "") {
    return fmt::format("POST {} HTTP/1.1\r\nHost: test\r\n{}\r\n{}", target, headers, body);
}

/// What a reading ends with: "whole", "refused 400"... or "" while it waits for more.
struct outcome {
    std::string verdict;
    // Compared along with the verdict, so a request read in pieces must also yield the same
    // forwarded address.
    std::optional<std::string> forwarded_for;
    friend bool operator==(const outcome&, const outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const outcome& what) {
        return out << what.verdict << " / " << what.forwarded_for.value_or("(none)");
    }
};

// A refusal is looked at first, and the forwarded address is asked for only once the request is
// whole.
outcome outcome_of(const head_check& check, const head_reader& reader, std::string_view received) {
    if (check.refusal) return {fmt::format("refused {}", check.refusal->status)};
    if (!check.whole) return {};
    const auto forwarded_for = reader.forwarded_for(received);
    return {"whole", forwarded_for ? std::optional<std::string>{*forwarded_for} : std::nullopt};
}

outcome read_at_once(std::string_view bytes) {
    head_reader reader;
    return outcome_of(reader.read(bytes), reader, bytes);
}

/// The reader is given all that has come at each step, as the screen peeks at it.
outcome read_in_pieces(std::string_view bytes, std::minstd_rand& random, std::size_t largest_piece) {
    head_reader reader;
    for (std::size_t size = 0; size < bytes.size();) {
        // Grows the prefix by 1 to largest_piece bytes and stops at the end: with 8 of 10 bytes
        // given, a draw of 5 gives 10.
        size = std::min(bytes.size(), size + std::uniform_int_distribution<std::size_t>{1, largest_piece}(random));
        const auto check = reader.read(bytes.substr(0, size));
        if (check.whole || check.refusal) return outcome_of(check, reader, bytes.substr(0, size));
    }
    // All bytes were given without a verdict, which equals what outcome_of returns for a reader
    // still waiting.
    return {};
}

const std::string chunked = "Transfer-Encoding: chunked\r\n";

TEST(request_head, is_read_alike_whether_it_comes_at_once_or_a_few_bytes_at_a_time) {
    // Strings with a NUL inside are built with an explicit length, as a bare literal would end at
    // the NUL. Chunk sizes are hexadecimal: 1001 is 4097, refused on the size line alone, like the
    // Content-Length of 4097. The one-byte chunks take 6 bytes each, so largest_chunked_body / 6 +
    // 1 of them exceed that limit through their framing, though their data is only a sixth of it.
    const std::pair<std::string, std::string> cases[] = {
        {request("/user/checkName", "Content-Length: 3\r\n", "Ana"), "whole"},
        {request("/user/checkName", "Content-Length: 3\r\n", "An"), ""},
        {request("/", "Content-Length: 0\r\n"), "whole"},
        {request("/", "Content-Length: 4097\r\n"), "refused 413"},
        {request("/", "X-Tab: a\tb\t\r\n"), "whole"},
        {request("/", std::string{"X-Forwarded-For: 10.0.0.2\0, 10.0.0.1\r\n", 38}), "refused 400"},
        {request("/", "X-Control: a\x01\r\n"), "refused 400"},
        {request("/", "X-Delete: a\x7f\r\n"), "refused 400"},
        {request("/", chunked, "3\r\nAna\r\n0\r\nX-Trailer: \x1b[0m\r\n\r\n"), "refused 400"},
        {"\r\n\nPOST / HTTP/1.1\nHost: test\n\n", "whole"},
        {request("/", "X-Forwarded-For: 203.0.113.9\r\nX-Forwarded-For: 198.51.100.4, 192.0.2.1\r\n"), "whole"},
        {request("/", chunked, "3;x=y\r\nAna\r\n0\r\nX-Trailer: 1\r\n\r\n"), "whole"},
        {request("/", chunked, "3\nAna\n2\r\n\r\n\r\n0\n\n"), "whole"},
        {request("/", chunked, "3\r\nAnaX\r\n0\r\n\r\n"), "refused 400"},
        {request("/", chunked, "1001\r\n"), "refused 413"},
        {request("/", chunked + "Content-Length: 3\r\n", "3\r\nAna\r\n0\r\n\r\n"), "refused 400"},
        {request("/", "X-Folded: a\r\n b\r\n"), "refused 400"},
        {request("/", std::string{"X\0Content-Length: 3\r\n", 21}), "refused 400"},
        {request("/", "Content-Length: 3\r\n" + repeated("a: b\r\n", 100)), "refused 431"},
        {request("/?" + repeated("a&", 100), ""), "refused 414"},
        {request("/", "Cookie: a=1; b=2\r\n" + repeated("Cookie: " + repeated("c;", 49) + "c\r\n", 2)), "refused 431"},
        {request("/", "X-Padding: " + std::string(largest_head, 'a') + "\r\n"), "refused 431"},
        {request("/", chunked, repeated("1\r\na\r\n", largest_chunked_body / 6 + 1)), "refused 413"},
        {"GET / HTTP/2.0\r\n\r\n", "refused 505"},
    };
    // A fixed seed, so that a cut that fails comes back on the next run.
    std::minstd_rand random{17};
    for (const auto& [bytes, verdict] : cases) {
        SCOPED_TRACE(bytes.substr(0, 200));
        const auto whole = read_at_once(bytes);
        EXPECT_EQ(whole.verdict, verdict);
        // Pieces of one byte try each prefix up to the verdict; the random cuts below also let
        // several parts of a request arrive together.
        EXPECT_EQ(read_in_pieces(bytes, random, 1), whole);
        for (int pieces = 0; pieces < 20; ++pieces) EXPECT_EQ(read_in_pieces(bytes, random, 64), whole);
    }
}

TEST(request_head, awaits_the_whole_body_once_its_length_is_known_and_else_a_byte_more) {
    const auto bytes = request("/user/checkName", "Content-Length: 3\r\n", "Ana");
    // The body "Ana" is 3 bytes, so the head ends where it begins.
    const auto head_size = bytes.size() - 3;
    head_reader reader;
    for (std::size_t size = 1; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const auto check = reader.read(std::string_view{bytes}.substr(0, size));
        ASSERT_FALSE(check.whole || check.refusal);
        EXPECT_EQ(reader.has_head(), size >= head_size);
        // awaited counts from the start of the request, not from what has come: 10 bytes into the
        // head it is 11, and from the end of the head on it is the size of the whole request.
        EXPECT_EQ(reader.awaited(), size >= head_size ? bytes.size() : size + 1);
    }
    EXPECT_TRUE(reader.read(bytes).whole);

    // A chunk's data is awaited whole, with the line feed after it.
    head_reader chunks;
    const auto framed = request("/", chunked, "10\r\n");
    EXPECT_FALSE(chunks.read(framed).whole);
    // "10" is 16 bytes of data. Just one byte is added for the line ending because a bare line
    // feed is accepted too, so 17 more bytes are the least that can complete the chunk.
    EXPECT_EQ(chunks.awaited(), framed.size() + 0x10 + 1);
}

TEST(request_head, believes_the_last_entry_of_the_last_forwarded_for_line) {
    // The header's name matches in either case, and the value keeps the space that follows the
    // colon.
    EXPECT_EQ(read_at_once(request("/", "X-Forwarded-For: 203.0.113.9\r\nx-forwarded-for: 198.51.100.4\r\n")),
              (outcome{"whole", " 198.51.100.4"}));
    // Without such a line the result is nullopt, not an empty string.
    EXPECT_EQ(read_at_once(request("/", "")), (outcome{"whole", std::nullopt}));
}

TEST(request_head, holds_no_more_than_the_library_keeps_room_for) {
    // The Host line is one of the head's lines.
    const auto lines = [](std::size_t count) { return repeated("a: b\r\n", count - 1); };
    // The last argument goes without its separator: a count of 3 gives "/?a=1&a=1&a=1".
    const auto arguments = [](std::size_t count) { return "/?" + repeated("a=1&", count - 1) + "a=1"; };
    const auto cookies = [](std::size_t count) { return "Cookie: " + repeated("a=1; ", count - 1) + "a=1\r\n"; };
    // Begins with the empty chunk that ends the data. Trailers share the limit of the head's
    // lines, where Host and Transfer-Encoding already take two; hence most_header_lines - 2 still
    // fits.
    const auto trailers = [](std::size_t count) { return "0\r\n" + repeated("a: b\r\n", count) + "\r\n"; };
    // Limits are tried at their value and one above. Chunk sizes add up: 800 and 801 are 2048 +
    // 2049 = 4097 bytes, refused before the second chunk's data comes. The 1300 tiny chunks show
    // that many chunks are fine while their data and framing stay within the limits.
    const std::pair<std::string, std::string> cases[] = {
        {request("/", lines(most_header_lines)), "whole"},
        {request("/", lines(most_header_lines + 1)), "refused 431"},
        {request(arguments(most_query_arguments), ""), "whole"},
        {request(arguments(most_query_arguments + 1), ""), "refused 414"},
        {request("/", cookies(most_cookies)), "whole"},
        {request("/", cookies(most_cookies + 1)), "refused 431"},
        {request("/", chunked, trailers(most_header_lines - 2)), "whole"},
        {request("/", chunked, trailers(most_header_lines - 1)), "refused 431"},
        {request("/", chunked, fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", largest_body, std::string(largest_body, 'a'))),
         "whole"},
        {request("/", chunked, fmt::format("{:x}\r\n", largest_body + 1)), "refused 413"},
        {request("/", chunked, "800\r\n" + std::string(0x800, 'a') + "\r\n801\r\n"), "refused 413"},
        {request("/", chunked, repeated("1\r\na\r\n", 1300) + "0\r\n\r\n"), "whole"},
    };
    for (const auto& [bytes, verdict] : cases) EXPECT_EQ(read_at_once(bytes).verdict, verdict) << bytes.substr(0, 200);
}

} // namespace
} // namespace briskamot::server

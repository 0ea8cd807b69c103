#include "connection.h"
#include "program.h"
#include "server/request_head.h"

#include <nlohmann/json.hpp>

#include <random>
#include <ranges>
#include <thread>

namespace briskamot::server {
namespace {

using testing::EndsWith;

constexpr std::string_view checks = "POST /user/checkName HTTP/1.1";

TEST_F(program, a_head_that_the_library_would_read_otherwise_is_refused) {
    const std::pair<std::string, int> refused[] = {
        // The library would take a length of 4000 that nothing else saw.
        {check_ana(checks, "Content-Lengt: 4000\r\n h\r\n"), 400},
        {check_ana(checks, std::string{"X\0Y: 1\r\n", 8}), 400},
        // Behind a proxy that passes it on, the library would count this as one client and the screen as another.
        {check_ana(checks, std::string{"X-Forwarded-For: 10.0.0.2\0, 10.0.0.1\r\n", 38}), 400},
        {check_ana(checks, "X-Value: a\x7f\r\n"), 400},
        {check_ana(checks, "X-A\r: 1\r\n"), 400},
        {check_ana("POST /user/checkName\rX HTTP/1.1", ""), 400},
        {check_ana(checks, "X-Value: a\rb\r\n"), 400},
        {check_ana(checks, "N\xc3\xa4me: 1\r\n"), 400},
        {check_ana(checks, "Transfer-Encoding: chunked\r\n"), 400},
        {check_ana_in_chunks(chunk("Ana") + "0\r\n" + std::string{"X\0Y: 1\r\n", 8} + "\r\n"), 400},
        {check_ana(checks, repeated("X-Line: 1\r\n", most_header_lines)), 431},
        {check_ana("POST /user/checkName?" + repeated("a&", most_query_arguments) + " HTTP/1.1", ""), 414},
        {check_ana(checks, "Cookie: " + repeated("a=1;", most_cookies) + "\r\n"), 431},
        {check_ana_in_chunks(repeated(chunk("a"), largest_chunked_body / 6 + 1)), 413},
        {check_ana_in_chunks(chunk("Ana") + chunk(std::string(largest_body, 'a'))), 413},
    };
    for (const auto& [request, status] : refused) EXPECT_THAT(exchange(request), is_refusal(status)) << request;
}

TEST_F(program, a_get_or_head_of_the_rankings_page_goes_to_the_pages_however_it_is_written_and_all_else_to_the_game) {
    using enum answerer;
    using namespace std::string_literals;
    const std::pair<std::string, answerer> cases[] = {
        {"GET /rankings HTTP/1.1", pages},
        {"HEAD /rankings HTTP/1.0", pages},
        {"GET /rankings?language=fr&mode=11 HTTP/1.1", pages},
        {"GET /rankings? HTTP/1.1", pages},
        {"GET   /rankings HTTP/1.1", pages},
        {"GET /%72ank%69ngs HTTP/1.1", pages},
        {"GET /rankings%00.html HTTP/1.1", pages},
        {"GET\0ET /rankings HTTP/1.1"s, pages},
        {"GET /rankings\0/x HTTP/1.1"s, pages},
        {"GET /rankings%3Fx HTTP/1.1", game},
        {"GET /rankings%7 HTTP/1.1", game},
        {"GET /rankings  HTTP/1.1", game},
        {"GET /rankings#top HTTP/1.1", game},
        {"GET /rankings/ HTTP/1.1", game},
        {"GET /Rankings HTTP/1.1", game},
        {"get /rankings HTTP/1.1", game},
        {"POST /rankings HTTP/1.1", game},
        {"POST /b_score/new HTTP/1.1", game},
    };
    for (const auto& [line, answered_by] : cases) {
        SCOPED_TRACE(line);
        const auto bytes = "\r\n" + line + "\r\nHost: test\r\n\r\n";
        head_reader reader;
        ASSERT_TRUE(reader.read(bytes).whole);
        EXPECT_EQ(reader.request_line(bytes), line);
        EXPECT_EQ(answerer_of(line), answered_by);
        // A HEAD is answered without the page, and only the page tells which way the library read the line.
        if (!line.starts_with("HEAD")) {
            EXPECT_EQ(exchange(bytes).find("Content-Type: text/html") != std::string::npos, answered_by == pages)
                << "the library reads it otherwise";
        }
    }
}

TEST_F(program, a_request_in_a_few_pieces_is_answered_and_one_in_a_piece_for_each_byte_is_refused) {
    using namespace std::chrono_literals;
    const auto sent_in = [&](const std::vector<std::string>& pieces) {
        const connection client{port};
        for (const auto& piece : pieces) {
            if (client.is_over_within(0ms)) break;
            client.send(piece);
            // So that the screen looks at each piece by itself.
            std::this_thread::sleep_for(20ms);
        }
        return client.receive();
    };
    // As over a slow link: a body of 4 KB in a few segments, and a browser's GET.
    const auto body = std::string(1024, 'a');
    EXPECT_THAT(sent_in({head("POST /user/checkName", "Content-Length: 4096"), body, body, body, body}),
                EndsWith("\r\n\r\nfalse"));
    EXPECT_THAT(sent_in({"GET /rankings HTTP/1.1\r\nHost: test\r\n", "User-Agent: Mozilla/5.0\r\nAccept: text/html",
                         "\r\nConnection: close\r\n", "\r\n"}),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::HasSubstr("text/html")));

    // More pieces than a game's or a browser's, which are then looked at a while apart.
    std::vector<std::string> lines;
    for (const auto& line : std::views::split(check_ana(checks, repeated("X-Line: 1\r\n", 16)), '\n'))
        lines.push_back(std::string{line.begin(), line.end()} + "\n");
    lines.back().pop_back();
    EXPECT_THAT(sent_in(lines), EndsWith("\r\n\r\ntrue"));

    const std::string growing = "POST /user/checkName HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(100, 'a');
    std::vector<std::string> bytes;
    for (const char byte : growing) bytes.emplace_back(1, byte);
    EXPECT_THAT(sent_in(bytes), is_refusal(400));
}

/// Heads near every limit at once, so that the library's memory is as full as the screen lets it be.
struct random_head {
    std::string bytes;
    bool within_limits;
};

random_head near_the_limits(std::minstd_rand& random) {
    const auto around = [&](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>{limit - 4, limit + 1}(random);
    };
    const auto lines = around(most_header_lines - 4); // Besides Host, Cookie, the padding and the framing.
    const auto arguments = around(most_query_arguments);
    const auto cookies = around(most_cookies);
    const auto cookie_size = std::uniform_int_distribution<std::size_t>{1, 60}(random);
    const bool chunked = random() % 2 == 0;
    const auto trailers = chunked ? random() % 8 : 0;

    auto bytes = fmt::format("POST /user/checkName?{} HTTP/1.1\r\nHost: test\r\n", repeated("a&", arguments - 1) + "a");
    bytes += repeated("X-Line: 1\r\n", lines);
    bytes += "Cookie: " + repeated(std::string(cookie_size, 'c') + ";", cookies - 1) + "c\r\n";
    bytes += chunked ? "Transfer-Encoding: chunked\r\n" : "Content-Length: 3\r\n";
    const auto head_size = std::uniform_int_distribution<std::size_t>{largest_head - 64, largest_head + 1}(random);
    const auto padding = "X-Padding: " + std::string(head_size - std::min(head_size, bytes.size() + 15), 'p') + "\r\n";
    bytes += padding + "\r\n";
    const bool within_limits = lines + 4 + trailers <= most_header_lines && arguments <= most_query_arguments &&
                               cookies <= most_cookies && bytes.size() <= largest_head;
    bytes += chunked ? chunk("A") + chunk("na") + "0\r\n" + repeated("X-Trailer: 1\r\n", trailers) + "\r\n" : "Ana";
    return {std::move(bytes), within_limits};
}

TEST_F(program, every_head_that_the_screen_lets_through_is_answered_by_the_server) {
    std::minstd_rand random{2024};
    for (int i = 0; i < 200; ++i) {
        const auto [request, within_limits] = near_the_limits(random);
        const auto reply = exchange(request);
        SCOPED_TRACE(fmt::format("{:.300}\n...\n{:.300}", request, reply));
        ASSERT_THAT(reply, testing::HasSubstr("Content-Type: application/json\r\n"));
        const auto body = reply.substr(reply.find("\r\n\r\n") + 4);
        ASSERT_NO_THROW(std::ignore = nlohmann::json::parse(body));
        if (within_limits) {
            EXPECT_EQ(body, "true");
        }
    }
}

} // namespace
} // namespace briskamot::server

/*
 * Runs a web_client against small servers on this machine and checks both what it sends and what
 * it makes of the answers. A test gets a server's answer ready as a background task, posts, and
 * polls until a reply comes. A reply's status is a curl code, with 0 for a transfer that
 * completed, so an HTTP error page still counts as complete. A server given no answer stands in
 * for one that is silent.
 */
#include "platform/desktop/web_client.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <zlib.h>

#include <future>
#include <sstream>

namespace briskamot::back_end {
namespace {

using namespace std::chrono_literals;

/// A port of this machine that takes connections, and answers only when told to.
class loopback_server {
public:
    loopback_server() {
        // The port stays 0, so the system picks a free one. getsockname writes it back into the
        // address, from which host is made.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(socket_, generic, size) | listen(socket_, 4) | getsockname(socket_, generic, &size), 0);
        host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~loopback_server() { close(socket_); }

    std::string url() const { return "http://" + host + "/user/new"; }

    /// Gives the request, which is over when it ends with `body`.
    std::future<std::string> answer(const std::string& body, const std::string& response) const {
        // The task uses this object's socket, so the server must outlive the future. A future from
        // std::async waits in its destructor, so declaring it after the server is enough, provided
        // that a client does connect.
        return std::async(std::launch::async, [=, this] {
            const int client = accept(socket_, nullptr, nullptr);
            std::string request;
            // Stops as soon as the text read so far ends with the body, so the body must not occur
            // earlier in the request. An empty body would match before anything is read.
            for (char byte; !request.ends_with(body) && recv(client, &byte, 1, 0) == 1;) request += byte;
            // MSG_NOSIGNAL turns a connection closed by the client into an error result, where
            // SIGPIPE would end the whole test program.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
            return request;
        });
    }

    std::string host;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

std::string response(std::string_view body, std::string_view head = "200 OK") {
    // The head may carry further header lines after the status, as compressed makes use of. The
    // length counts bytes, not characters.
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
}

std::string compressed(std::string text, const std::string& encoding) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper. Without it the zlib wrapper is
    // used, which is what HTTP means by deflate.
    deflateInit2(&stream, 9, Z_DEFLATED, encoding == "gzip" ? MAX_WBITS + 16 : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single call with Z_FINISH completes the stream, and the
    // string is then cut to the size really written.
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = bytes.size();
    deflate(&stream, Z_FINISH);
    bytes.resize(stream.total_out);
    deflateEnd(&stream);
    return response(bytes, "200 OK\r\nContent-Encoding: " + encoding);
}

http_reply next_reply(web_client& client) {
    // Waits without a limit of its own and returns just the first reply of a batch, so it suits
    // tests that expect one reply at a time.
    for (;; std::this_thread::sleep_for(1ms))
        if (const auto replies = client.poll(); !replies.empty()) return replies.front();
}

TEST(web_client, sends_the_given_headers_and_body_and_nothing_of_its_own) {
    const loopback_server server;
    auto request = server.answer("Zoé", response("true"));
    web_client client;
    const int id = client.post(server.url(), {{"Accept-Encoding", "gzip,deflate,sdch"}, {"User-Agent", "A b"}}, "Zoé");
    EXPECT_EQ(next_reply(client).id, id);

    std::vector<std::string> lines;
    std::istringstream text{request.get()};
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // The full list makes a header added by curl itself, such as Accept or Content-Type, fail the
    // test. The length is 4 because é takes two bytes, and each header line keeps its \r because
    // getline cuts at \n.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("POST /user/new HTTP/1.1\r", "Host: " + server.host + "\r",
                                                     "Accept-Encoding: gzip,deflate,sdch\r", "User-Agent: A b\r",
                                                     "Content-Length: 4\r", "\r", "Zoé"));
}

TEST(web_client, completes_whatever_arrives_whole_and_within_a_megabyte) {
    const std::string megabyte(1 << 20, 'x');
    const std::tuple<const char*, std::string, std::optional<std::string>> cases[] = {
        {"an error page", response("{}", "500 Oops"), "{}"},
        {"gzip", compressed("false", "gzip"), "false"},
        {"deflate", compressed(megabyte, "deflate"), megabyte},
        {"too long once decoded", compressed(megabyte + 'x', "gzip"), std::nullopt},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ntrue", std::nullopt},
        {"hung up", "", std::nullopt},
    };
    web_client client;
    for (const auto& [name, sent, expected] : cases) {
        const loopback_server server;
        const auto request = server.answer("TEST!", sent);
        client.post(server.url(), {{"Accept-Encoding", "gzip,deflate,sdch"}}, "TEST!");
        const http_reply reply = next_reply(client);
        // A plain truth check prints the name of the case on failure, and not a megabyte of text.
        EXPECT_TRUE((reply.status == 0 ? std::optional{reply.body} : std::nullopt) == expected) << name;
    }
}

TEST(web_client, a_silent_server_holds_up_neither_other_requests_nor_the_end) {
    const loopback_server silent;
    const loopback_server prompt;
    const auto request = prompt.answer("second", response("true"));
    // With an hour's timeout, the first request is still pending when the test ends, so destroying
    // the client must abandon it for the test to finish. The silent server never accepts, but its
    // listen queue lets the connection open.
    web_client client{1h};
    client.post(silent.url(), {}, "first");
    const int second = client.post(prompt.url(), {}, "second");
    EXPECT_EQ(next_reply(client).id, second);
}

TEST(web_client, gives_up_on_a_silent_server_and_on_what_is_not_the_web) {
    const loopback_server silent;
    web_client client{50ms};
    client.post(silent.url(), {}, "TEST");
    EXPECT_EQ(next_reply(client).status, CURLE_OPERATION_TIMEDOUT);
    // Reading /dev/null would succeed with an empty body, so a status other than 0 shows that the
    // scheme itself is refused.
    client.post("file:///dev/null", {}, "TEST");
    EXPECT_NE(next_reply(client).status, 0);
}

} // namespace
} // namespace briskamot::back_end

#include "program.h"

#include "connection.h"

#include <unistd.h>

#include <filesystem>

namespace briskamot::server {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

std::string repeated(std::string_view text, std::size_t times) {
    return fmt::to_string(fmt::join(std::vector(times, text), ""));
}

std::string head(std::string_view request_line, std::string_view framing) {
    return fmt::format("{} HTTP/1.1\r\nHost: test\r\nConnection: close\r\n{}\r\n\r\n", request_line, framing);
}

std::string chunk(std::string_view bytes) {
    return fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes);
}

testing::Matcher<std::string> is_refusal(int status) {
    return AllOf(StartsWith(fmt::format("HTTP/1.1 {}", status)), HasSubstr("\r\n\r\n{\"error\":"));
}

std::string check_ana(std::string_view request_line, std::string_view headers) {
    return fmt::format("{}\r\nHost: test\r\n{}Content-Length: 3\r\n\r\nAna", request_line, headers);
}

std::string check_ana_in_chunks(std::string_view chunks, std::string_view coding) {
    return fmt::format("POST /user/checkName HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: {}\r\n\r\n{}", coding,
                       chunks);
}

std::string check_ana_with_head_of(std::size_t size) {
    const auto padded = [](std::size_t padding) {
        return check_ana("POST /user/checkName HTTP/1.1",
                         fmt::format("Connection: close\r\nX-Padding: {}\r\n", std::string(padding, 'a')));
    };
    return padded(size - (padded(0).size() - 3));
}

program::program(std::vector<std::string> server)
    : command{std::move(server)}, folder{fmt::format("{}briskamot-server-{}", testing::TempDir(), getpid())} {
    std::filesystem::create_directories(folder);
    start();
    post("/user/new", name_object(ana.name));
}

program::~program() {
    std::filesystem::remove_all(folder);
}

void program::start() {
    std::vector arguments(command.begin() + 1, command.end());
    arguments.insert(arguments.end(), {"--port", std::to_string(port), "--database", file});
    process.emplace(command.front(), arguments);
    const auto line = process->next_line();
    ASSERT_THAT(line, StartsWith("Listening on http://"));
    port = std::stoi(line.substr(line.rfind(':') + 1));
}

std::string program::exchange(std::string_view bytes) const {
    const connection client{port};
    client.send(bytes);
    return client.receive();
}

std::string program::post(const std::string& path, const std::string& body) const {
    const auto response = exchange(head("POST " + path, fmt::format("Content-Length: {}", body.size())) + body);
    return response.substr(response.find("\r\n\r\n") + 4);
}

std::string program::post_score(int score) const {
    return post("/b_score/new", score_object(ana, score));
}

} // namespace briskamot::server

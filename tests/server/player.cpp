#include "player.h"

#include "connection.h"
#include "game_requests.h"

#include <stdexcept>
#include <thread>

namespace briskamot::server {
namespace {

bool ranks(const std::string& reply, int score) {
    try {
        const auto body = reply.find("\r\n\r\n");
        return body != std::string::npos &&
               rows_of(reply.substr(body + 4)).find(fmt::format(" {}*", score)) != std::string::npos;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::vector<std::chrono::microseconds> post_scores(int port, const user& player, int count, const char* source,
                                                   std::chrono::milliseconds pause, int first_score) {
    using clock = std::chrono::steady_clock;
    std::vector<std::chrono::microseconds> times;
    for (int score = first_score; score < first_score + count; ++score) {
        const auto body = score_object(player, score);
        const auto started = clock::now();
        const connection client{port, source};
        client.send(
            fmt::format("POST /b_score/new HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
        const auto reply = client.receive();
        times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - started));
        if (!ranks(reply, score))
            throw std::runtime_error{fmt::format("score {} was not ranked: {:.300}", score, reply)};
        std::this_thread::sleep_for(pause);
    }
    return times;
}

} // namespace briskamot::server

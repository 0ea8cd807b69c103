#include "endless_requests.h"

#include "connection.h"

#include <fmt/core.h>

#include <chrono>
#include <string_view>

namespace briskamot::server {
namespace {

/// As many as the server lets one host hold.
constexpr int connections_of_a_host = 32;

int status_of(std::string_view answer) {
    return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(std::string{answer.substr(9, 3)}) : 0;
}

} // namespace

endless_requests::endless_requests(int port, const std::vector<const char*>& sources, const request_maker& request) {
    for (const auto* source : sources)
        for (int i = 0; i < connections_of_a_host; ++i)
            askers_.emplace_back([=, this](std::stop_token stop) { ask(stop, port, source, request); });
}

endless_requests::~endless_requests() {
    for (auto& asker : askers_) asker.request_stop();
}

std::map<int, int> endless_requests::statuses() const {
    const std::scoped_lock lock{mutex_};
    return statuses_;
}

std::string endless_requests::first_answer(int status) const {
    const std::scoped_lock lock{mutex_};
    const auto found = first_answers_.find(status);
    return found == first_answers_.end() ? "" : found->second;
}

bool endless_requests::wait_for_answers(int count) const {
    std::unique_lock lock{mutex_};
    return answered_.wait_for(lock, std::chrono::seconds{10}, [&] { return answers_ >= count; });
}

void endless_requests::ask(std::stop_token stop, int port, const char* source, const request_maker& request) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes{2};
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
        std::string bytes;
        {
            const std::scoped_lock lock{mutex_};
            bytes = request(next_++);
        }
        std::string answer;
        try {
            const connection client{port, source};
            client.send(bytes);
            answer = client.receive();
        } catch (const std::exception&) {
            // Cut off, or not answered in time.
        }
        const int status = status_of(answer);
        {
            const std::scoped_lock lock{mutex_};
            ++statuses_[status];
            first_answers_.try_emplace(status, std::move(answer));
            if (status) ++answers_;
            answered_.notify_all();
        }
        // Turned away, since the server has not yet counted a closed connection of the host's: the attack is what the
        // connections ask for, and not how fast they come.
        if (!status) std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
}

std::string rankings_request(int) {
    return "GET /rankings HTTP/1.1\r\nHost: test\r\n\r\n";
}

void fill_every_ranking(database& db) {
    db.run(R"(
        WITH RECURSIVE n (i) AS (VALUES (0) UNION ALL SELECT i + 1 FROM n WHERE i < 4 * 16 * 10 - 1)
        INSERT INTO rankings (language, mode, level)
        SELECT CASE i / 160 WHEN 0 THEN 'en' WHEN 1 THEN 'fr' WHEN 2 THEN 'es' ELSE 'noone' END, i / 10 % 16 + 1,
               i % 10 + 1
        FROM n WHERE true ON CONFLICT DO NOTHING)");
    db.run("INSERT INTO scores (ranking, user, score) SELECT rankings.id, users.id, 999000 + users.id "
           "FROM rankings, users");
}

std::string longest_name(int number) {
    constexpr std::string_view markup = "<>&\"'";
    return fmt::format("{:<<12}{}{}", "", markup[number / 5], markup[number % 5]);
}

} // namespace briskamot::server

// Attacks that cost the server work or disk, each beside a player from another host who must be served as ever.
#include "connection.h"
#include "endless_requests.h"
#include "game_requests.h"
#include "player.h"
#include "rig/child_process.h"
#include "rig/scratch_folder.h"
#include "server/rankings_page.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace briskamot::server {
namespace {

using namespace std::chrono_literals;
using clock = std::chrono::steady_clock;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// The server's defaults.
constexpr int post_burst = 120;
constexpr double posts_per_second = 1;
constexpr int registration_burst = 60;
constexpr double registrations_per_second = 1 / 60.0;

std::string post_request(std::string_view path, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
}

std::string body_of(const std::string& answer) {
    return answer.substr(answer.find("\r\n\r\n") + 4);
}

/// A server with its defaults, which knows Ana, who plays from 127.0.0.1.
struct attacked : testing::Test {
    attacked() {
        const auto line = server.next_line();
        port = std::stoi(line.substr(line.rfind(':') + 1));
        ana = sign_up("Ana");
    }

    user sign_up(const std::string& name, const char* source = "127.0.0.1") const {
        const connection client{port, source};
        client.send(post_request("/user/new", name_object(name)));
        return {nlohmann::json::parse(body_of(client.receive())).at("userId"), name};
    }

    /// Every one answered and ranked, and none kept waiting long, as the game gives up after 3.5 s.
    void expect_ana_served() const {
        const auto times = post_scores(port, ana, 40, "127.0.0.1");
        EXPECT_LT(*std::ranges::max_element(times), 1s);
    }

    /// Writes from `source` without end while Ana plays, for three seconds in all. Gives how long the flood lasted,
    /// and one of the refusals that it met.
    std::pair<std::chrono::duration<double>, std::string> flood_writes(const char* source,
                                                                       const endless_requests::request_maker& write) {
        const auto started = clock::now();
        std::string refused;
        {
            const endless_requests hostile{port, {source}, write};
            expect_ana_served();
            std::this_thread::sleep_until(started + 3s);
            EXPECT_GT(hostile.statuses()[429], 100);
            refused = hostile.first_answer(429);
        }
        return {clock::now() - started, refused};
    }

    std::int64_t count(const char* sql) const { return database{file}.number(sql); }

    const scratch_folder folder;
    const std::string file = (folder.path / "scores.db").string();
    child_process server{BRISKAMOT_SERVER_PROGRAM, {"--port", "0", "--database", file}};
    int port = 0;
    user ana;
};

TEST_F(attacked, by_hosts_that_ask_for_the_largest_rankings_page_without_end) {
    for (int i = 0; i < 10; ++i) sign_up(longest_name(i), "127.0.0.9");
    database db{file};
    fill_every_ranking(db);
    const connection reader{port};
    reader.send(rankings_request(0));
    const auto page = body_of(reader.receive());
    ASSERT_GT(page.size(), 640'000u);
    score_store beside{file};
    EXPECT_TRUE(page == rankings_page(beside)) << "the page as it always was";

    for (const auto& hosts : {std::vector{"127.0.0.2"}, {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}}) {
        SCOPED_TRACE(fmt::format("{} hosts", hosts.size()));
        const endless_requests hostile{port, hosts, rankings_request};
        ASSERT_TRUE(hostile.wait_for_answers(64));
        expect_ana_served();
    }
}

TEST_F(attacked, by_a_reader_too_slow_to_take_the_page_before_it_is_built_again) {
    for (int i = 0; i < 10; ++i) sign_up(longest_name(i), "127.0.0.9");
    database db{file};
    fill_every_ranking(db);
    const auto page_now = [&] {
        const connection reader{port};
        reader.send(rankings_request(0));
        return body_of(reader.receive());
    };
    const auto before = page_now();

    // It takes in no more than its buffers hold, so most of the page is still to send.
    const connection slow{port, "127.0.0.2"};
    slow.send(rankings_request(0));
    const connection poster{port};
    poster.send(post_request("/b_score/new", score_object(ana, 1'000'000)));
    ASSERT_THAT(poster.receive(), StartsWith("HTTP/1.1 200"));
    std::this_thread::sleep_for(1100ms);
    const auto after = page_now();
    EXPECT_NE(after.find("<td>1000000\n"), std::string::npos);
    const auto slowly = body_of(slow.receive());
    EXPECT_TRUE(slowly == before) << slowly.size() << " bytes of the " << before.size() << " that it had";
}

TEST_F(attacked, by_a_host_that_posts_scores_without_end) {
    const auto bob = sign_up("Bob", "127.0.0.2");
    const auto [elapsed, refused] =
        flood_writes("127.0.0.2", [&](int score) { return post_request("/b_score/new", score_object(bob, score)); });

    const auto stored = count(fmt::format("SELECT count(*) FROM scores WHERE user = {}", bob.id).c_str());
    EXPECT_GE(stored, post_burst);
    EXPECT_LE(stored, post_burst + posts_per_second * elapsed.count());
    EXPECT_THAT(refused, AllOf(StartsWith("HTTP/1.1 429"), testing::ContainsRegex("\r\nRetry-After: 1\r\n"),
                               HasSubstr("\r\n\r\n{\"error\":\"too many score posts from this host")));
}

TEST_F(attacked, by_a_host_that_registers_names_without_end) {
    const auto [elapsed, refused] = flood_writes(
        "127.0.0.3", [](int number) { return post_request("/user/new", name_object(fmt::format("Eve{}", number))); });

    const auto stored = count("SELECT count(*) FROM users WHERE name LIKE 'Eve%'");
    EXPECT_GE(stored, registration_burst);
    EXPECT_LE(stored, registration_burst + registrations_per_second * elapsed.count());
    EXPECT_THAT(refused,
                AllOf(StartsWith("HTTP/1.1 429"), testing::ContainsRegex("\r\nRetry-After: ([1-9]|[1-5][0-9]|60)\r\n"),
                      HasSubstr("\r\n\r\n{\"error\":\"too many registrations from this host")));
}

} // namespace
} // namespace briskamot::server

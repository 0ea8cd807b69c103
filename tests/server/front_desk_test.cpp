#include "server/front_desk.h"

#include "game_requests.h"
#include "rig/scratch_folder.h"

#include <gmock/gmock.h>

namespace briskamot::server {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

/// Budgets small enough to spend in a test: three scores, one each 10 s; two names, one each minute.
struct desk : testing::Test {
    reply send(const request& asked, std::string_view peer = "192.0.2.1",
               std::optional<std::string_view> forwarded_for = std::nullopt) {
        return front.answer(asked, parse_ip_address(peer).value(), forwarded_for, now, wall_now);
    }

    reply post_score(int score, std::string_view peer = "192.0.2.1") {
        return send({"POST", "/b_score/new", score_object(ana, score)}, peer);
    }
    reply register_name(const std::string& name, std::string_view peer = "192.0.2.1") {
        return send({"POST", "/user/new", name_object(name)}, peer);
    }
    reply ask_page(std::string_view body = "") { return pages.answer({"GET", "/rankings", body}, now); }
    std::string page() { return *ask_page().shared_body; }

    scratch_folder folder;
    score_store store{(folder.path / "scores.db").string()};
    const user ana = store.add_user("Ana").value();
    front_desk front{
        store,
        {.trusted_proxies = {parse_ip_address("10.0.0.1").value()}},
        {.score_posts = {.per_second = 1 / 10.0, .burst = 3}, .registrations = {.per_second = 1 / 60.0, .burst = 2}}};
    page_desk pages{(folder.path / "scores.db").string(), front};
    front_desk::clock::time_point now{};
    wall_clock::time_point wall_now = std::chrono::sys_days{std::chrono::January / 5 / 2027};
    int next_name = 0;
};

TEST_F(desk, a_write_past_its_hosts_budget_is_refused_with_the_wait_and_stores_nothing) {
    const struct {
        std::string_view what;
        std::function<reply(desk&, int)> write;
        std::function<bool(desk&, int)> is_stored;
        int burst;
        std::chrono::seconds interval;
    } writes[] = {
        {"score posts", [](desk& d, int i) { return d.post_score(100 + i); },
         [](desk& d, int i) { return d.page().find(fmt::format("<td>{}\n", 100 + i)) != std::string::npos; }, 3, 10s},
        {"registrations", [](desk& d, int i) { return d.register_name(fmt::format("Bob{}", i)); },
         [](desk& d, int i) {
             return d.send({"POST", "/user/checkName", fmt::format("Bob{}", i)}).body == "true";
         },
         2, 60s},
    };
    for (const auto& [what, write, is_stored, burst, interval] : writes) {
        SCOPED_TRACE(what);
        for (int i = 0; i < burst; ++i) EXPECT_EQ(write(*this, i).status, 200u);
        now += 1s;
        const auto refused = write(*this, 10);
        EXPECT_EQ(refused.status, 429u);
        EXPECT_EQ(refused.retry_after, interval - 1s);
        EXPECT_THAT(json::parse(refused.body).at("error").get<std::string>(),
                    HasSubstr(fmt::format("too many {}", what)));
        now += interval - 1500ms;
        EXPECT_EQ(write(*this, 11).retry_after, 1s) << "a part of a second counts as a whole one";

        now += 500ms;
        EXPECT_EQ(write(*this, burst).status, 200u);
        EXPECT_EQ(write(*this, 12).status, 429u);

        now += 1h;
        for (int i = 0; i <= burst; ++i) EXPECT_TRUE(is_stored(*this, i)) << i;
        for (const int refused_write : {10, 11}) EXPECT_FALSE(is_stored(*this, refused_write)) << refused_write;
    }
}

TEST_F(desk, reads_are_free) {
    register_name("Bob");
    register_name("Cat");
    ASSERT_EQ(register_name("Dan").status, 429u);
    const auto bob = name_object("Bob");
    const request reads[] = {{"POST", "/checkConnection", "TEST"},
                             {"POST", "/user/checkName", "Bob"},
                             {"POST", "/user/login", bob},
                             {"GET", "/rankings"}};
    for (int i = 0; i < 100; ++i)
        for (const auto& read : reads) ASSERT_EQ(send(read).status, 200u) << read.path;
    EXPECT_EQ(post_score(700).status, 200u) << "each kind of write has a budget of its own";
}

TEST_F(desk, counts_a_host_as_its_address_its_prefix_or_its_proxy_names_it) {
    const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> hosts[] = {
        {{"2001:db8:1:2::1", {}}, {"2001:db8:1:2::2", {}}, {"2001:db8:1:2:ffff::3", {}}},
        {{"10.0.0.1", "198.51.100.1"}, {"10.0.0.1", "203.0.113.9, 198.51.100.1"}, {"10.0.0.1", "198.51.100.1"}},
        {{"10.0.0.2", "198.51.100.1"}, {"10.0.0.2", "198.51.100.2"}, {"10.0.0.2", {}}},
    };
    for (const auto& one_host : hosts) {
        for (int i = 0; i < 3; ++i) {
            const auto& [peer, forwarded_for] = one_host[i];
            const auto got =
                send({"POST", "/user/new", name_object(fmt::format("Eve{}", next_name++))}, peer, forwarded_for);
            EXPECT_EQ(got.status, i < 2 ? 200u : 429u) << peer << " " << forwarded_for.value_or("");
        }
    }
}

TEST_F(desk, a_home_writes_as_four_hosts_and_a_site_as_eight_from_however_many_of_their_hosts) {
    // From a /64 of its own each time, straight or through the proxy, which makes no difference.
    int posts = 0;
    const auto post_from = [&](int home, int machine) {
        const auto peer = fmt::format("2001:db8:7:{:x}{:02x}::1", home, machine);
        const bool through_proxy = ++posts % 2 == 0;
        return send({"POST", "/b_score/new", score_object(ana, 100 + posts)}, through_proxy ? "10.0.0.1" : peer,
                    through_proxy ? std::optional<std::string_view>{peer} : std::nullopt);
    };
    const auto stored = [&] {
        return database{(folder.path / "scores.db").string()}.number("SELECT count(*) FROM scores");
    };

    // Four hosts' burst of three, then one each 2.5 s; eight hosts' burst, then one each 1.25 s.
    for (int machine = 0; machine < 12; ++machine) ASSERT_EQ(post_from(1, machine).status, 200u) << machine;
    EXPECT_EQ(post_from(1, 12).retry_after, 3s) << "the home's wait";
    for (int machine = 0; machine < 12; ++machine) ASSERT_EQ(post_from(2, machine).status, 200u) << machine;
    const auto refused = post_from(3, 0);
    EXPECT_EQ(refused.status, 429u);
    EXPECT_EQ(refused.retry_after, 2s) << "the site's wait";
    EXPECT_EQ(stored(), 24);
    EXPECT_EQ(post_score(700, "192.0.2.9").status, 200u) << "an IPv4 host is on its own";
    EXPECT_EQ(post_score(700, "2001:db8:8::1").status, 200u) << "and so is another site";

    // Then eight hosts' rate, from every host of the site in turn: 30 s of it.
    const auto before = stored();
    for (int tenth = 0; tenth <= 300; ++tenth, now += 100ms) post_from(tenth % 256, tenth / 256);
    EXPECT_EQ(stored() - before, 24);
}

TEST_F(desk, a_retried_post_spends_its_hosts_budget_but_lands_no_score) {
    const auto first = post_score(700);
    const auto page_before = ask_page().shared_body;
    now += 5s;
    const auto retried = post_score(700);
    EXPECT_EQ(retried.status, 200u);
    EXPECT_EQ(retried.body, first.body);
    now += 1s;
    EXPECT_EQ(ask_page().shared_body, page_before) << "built again for a score that did not land";

    EXPECT_EQ(post_score(650).status, 200u);
    EXPECT_EQ(post_score(600).status, 429u) << "the budget of three was spent by two posts";
}

TEST_F(desk, the_page_desk_reads_the_file_and_writes_nothing) {
    EXPECT_EQ(pages.answer({"POST", "/user/checkName", "Ana"}, now).body, "true");
    EXPECT_THROW(pages.answer({"POST", "/user/new", name_object("Bob")}, now), std::runtime_error);
    EXPECT_EQ(send({"POST", "/user/checkName", "Bob"}).body, "false");
}

TEST_F(desk, builds_the_page_once_a_score_has_landed_and_at_most_once_a_second) {
    post_score(700);
    const auto first = ask_page();
    EXPECT_EQ(first.content_type, "text/html; charset=utf-8");
    EXPECT_EQ(*first.shared_body, answer(store, {"GET", "/rankings"}, wall_now).body);

    now += 200ms;
    post_score(650);
    now += 700ms;
    EXPECT_EQ(ask_page().shared_body, first.shared_body) << "shared, not built again nor copied";
    now += 100ms;
    const auto second = ask_page().shared_body;
    EXPECT_THAT(*second, HasSubstr("<td>650\n"));
    EXPECT_EQ(*second, answer(store, {"GET", "/rankings"}, wall_now).body);

    // What changes the file behind the server's back shows that the page no longer reads it.
    database{(folder.path / "scores.db").string()}.run("DELETE FROM scores");
    now += 1h;
    EXPECT_EQ(ask_page().shared_body, second);
    EXPECT_EQ(ask_page(std::string(largest_body + 1, ' ')).status, 413u);
}

} // namespace
} // namespace briskamot::server

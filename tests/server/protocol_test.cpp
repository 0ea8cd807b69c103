#include "server/protocol.h"

#include "game_requests.h"
#include "rig/scratch_folder.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace briskamot::server {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string repeated(std::string_view text, int times) {
    return fmt::to_string(fmt::join(std::vector(times, text), ""));
}

struct protocol : testing::Test {
    std::string post(std::string_view path, std::string_view body) {
        return answer(store, {"POST", path, body}, now).body;
    }
    std::string page() { return answer(store, {"GET", "/rankings"}, now).body; }

    user sign_up(const std::string& name) {
        return {json::parse(post("/user/new", name_object(name))).at("userId"), name};
    }

    std::string post_score(const auto&... what) { return rows_of(post("/b_score/new", score_object(what...))); }

    void expect_refusal(unsigned status, const request& asked) {
        SCOPED_TRACE(fmt::format("{} {} {:.300}", asked.method, asked.path, asked.body));
        const auto got = answer(store, asked, now);
        EXPECT_EQ(got.status, status);
        EXPECT_TRUE(json::parse(got.body).contains("error"));
    }

    score_store store{":memory:"};
    wall_clock::time_point now = std::chrono::sys_days{std::chrono::January / 5 / 2027};
};

TEST_F(protocol, a_name_is_registered_once_whatever_its_case) {
    EXPECT_EQ(post("/checkConnection", "TEST"), R"({"connected":true})");
    EXPECT_EQ(post("/user/checkName", "Ana"), "false");
    EXPECT_EQ(post("/user/login", name_object("Ana")), R"({"userId":0})");

    EXPECT_EQ(sign_up("Ana").id, 1);
    EXPECT_EQ(sign_up("ANA").id, 0);
    EXPECT_EQ(sign_up("Bob").id, 2);
    EXPECT_EQ(post("/user/checkName", "aNa"), "true");
    EXPECT_EQ(post("/user/login", name_object("ana")), R"({"userId":1,"userName":"Ana"})");
    for (const auto& other : {"Ana\0"s, "Ana "s, "An%"s, "' OR 1=1 --"s, "\xff\xfe"s, ""s})
        EXPECT_EQ(post("/user/checkName", other), "false") << other;
}

TEST_F(protocol, a_name_is_3_to_14_characters_without_controls) {
    for (const auto& name :
         {"Ana"s, repeated("w", 14), repeated("😀", 14), "Zoé"s, "ZoÉ"s, "a\u00a0b"s, "ÀÀÀ"s, "');--\"\\"s}) {
        EXPECT_NE(sign_up(name).id, 0) << name;
        EXPECT_EQ(json::parse(post("/user/login", name_object(name))).at("userName"), name);
    }
    for (const auto& name : {""s, "Al"s, "éé"s, repeated("w", 15), "a\nb"s, "abc\0"s, "ab\x7f"s, "ab\u009f"s}) {
        EXPECT_EQ(sign_up(name).id, 0) << name;
        EXPECT_EQ(post("/user/checkName", name), "false") << name;
    }
}

TEST_F(protocol, names_that_differ_only_in_how_they_are_composed_are_one_name) {
    const auto composed = "Zo\u00e9"s;
    const auto decomposed = "Zoe\u0301"s;
    const auto zoe = sign_up(decomposed);
    EXPECT_NE(zoe.id, 0);
    for (const auto& taken : {composed, decomposed, "zoe\u0301"s, "ZO\u00e9"s}) {
        EXPECT_EQ(sign_up(taken).id, 0) << taken;
        EXPECT_EQ(post("/user/checkName", taken), "true") << taken;
        EXPECT_EQ(post("/user/login", name_object(taken)), json({{"userId", zoe.id}, {"userName", composed}}).dump());
    }
    EXPECT_EQ(post_score(user{zoe.id, decomposed}, 700), "1 Zo\u00e9 700*, 1 Zo\u00e9 700*");
    // Only the ASCII letters have their case ignored, as before.
    EXPECT_NE(sign_up("ZO\u00c9").id, 0);
}

TEST_F(protocol, a_name_that_passes_for_another_or_for_none_is_refused) {
    const std::pair<std::string, std::string_view> refused[] = {
        {" Ana", "begins or ends with a blank"},
        {"Ana ", "begins or ends with a blank"},
        {"\u00a0Ana", "begins or ends with a blank"},
        {"Ana\u3000", "begins or ends with a blank"},
        {"\u2028Ana", "begins or ends with a blank"},
        {"   ", "only blanks"},
        {"\u2003\u2003\u2003\u2003", "only blanks"},
        {"A\u200bna", "U+200B, a character that is not seen"},
        {"An\u200da", "U+200D"},
        {"\u200eAna", "U+200E"},
        {"Ana\u202e", "U+202E"},
        {"\ufeffAna", "U+FEFF"},
        {"An\u00ada", "U+00AD"},
        {"Ana\u2060", "U+2060"},
    };
    for (const auto& [name, reason] : refused) {
        expect_refusal(400, {"POST", "/user/new", name_object(name)});
        EXPECT_THAT(post("/user/new", name_object(name)), HasSubstr(reason)) << name;
        EXPECT_EQ(post("/user/checkName", name), "false") << name;
    }
    for (const auto& name : {"Ana Bel"s, "A\u00a0\u00a0B"s, "Zo\u00e9!"s}) EXPECT_NE(sign_up(name).id, 0) << name;
}

TEST(stored_names, stay_as_they_were_stored_and_are_found_in_their_composed_form_too) {
    const scratch_folder folder;
    const auto file = (folder.path / "scores.db").string();
    // A file of a server that kept names as they came: two of them compose alike.
    database{file}.run_script(R"(
        CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE);
        INSERT INTO users (name) VALUES ('Zoe' || char(769)), ('Noe' || char(776) || 'l'), ('No' || char(235) || 'l');)");
    score_store store{file};
    const std::pair<std::string, user> found[] = {
        {"Zoe\u0301", {1, "Zoe\u0301"}},   {"Zo\u00e9", {1, "Zoe\u0301"}},  {"zo\u00e9", {1, "Zoe\u0301"}},
        {"Noe\u0308l", {2, "Noe\u0308l"}}, {"No\u00ebl", {3, "No\u00ebl"}},
    };
    for (const auto& [sent, stored] : found) {
        const auto got = store.find_user(sent);
        ASSERT_TRUE(got) << sent;
        EXPECT_EQ(got->id, stored.id) << sent;
        EXPECT_EQ(got->name, stored.name) << sent;
    }
    EXPECT_FALSE(store.add_user("Zo\u00e9"));
    EXPECT_EQ(store.add_user("Zo\u00e9e").value().id, 4);
}

TEST(stored_scores, of_the_previous_version_keep_their_ranks_and_are_never_taken_for_a_retry) {
    const scratch_folder folder;
    const auto file = (folder.path / "scores.db").string();
    const wall_clock::time_point now = std::chrono::sys_days{std::chrono::January / 5 / 2027};
    const ranking_key key{"fr", 11, 3};
    user ana;
    {
        score_store before{file};
        ana = before.add_user("Ana").value();
        before.add_score(key, ana.id, 700, now);
    }
    // The previous version kept no time with its scores.
    database{file}.run_script("DROP INDEX scores_by_player; ALTER TABLE scores DROP COLUMN stored_at;");

    score_store store{file};
    const auto post = [&](wall_clock::time_point when) {
        return rows_of(answer(store, {"POST", "/b_score/new", score_object(ana, 700, key)}, when).body);
    };
    EXPECT_EQ(post(now), "1 Ana 700, 1 Ana 700, 2 Ana 700*");
    EXPECT_EQ(post(now + std::chrono::seconds{1}), "1 Ana 700, 1 Ana 700, 2 Ana 700*");
    EXPECT_EQ(store.best_rows(key, 10).size(), 2u);
}

TEST_F(protocol, a_score_is_answered_with_the_best_row_and_five_around_it) {
    const auto ana = sign_up("Ana");
    const auto bob = sign_up("Bob");
    EXPECT_EQ(post_score(ana, 70), "1 Ana 70*, 1 Ana 70*");
    EXPECT_EQ(post_score(bob, 70), "1 Ana 70, 1 Ana 70, 2 Bob 70*");
    for (const int score : {60, 50, 40, 30}) post_score(ana, score);

    EXPECT_EQ(post_score(bob, 50), "1 Ana 70, 3 Ana 60, 4 Ana 50, 5 Bob 50*, 6 Ana 40, 7 Ana 30");
    EXPECT_EQ(post_score(bob, 0), "1 Ana 70, 4 Ana 50, 5 Bob 50, 6 Ana 40, 7 Ana 30, 8 Bob 0*");
    EXPECT_EQ(post_score(bob, 1'000'000), "1 Bob 1000000*, 1 Bob 1000000*, 2 Ana 70, 3 Bob 70, 4 Ana 60, 5 Ana 50");
}

TEST_F(protocol, ranks_agree_with_a_sorted_list_for_each_language_mode_and_level) {
    const ranking_key keys[] = {{"fr", 1, 1}, {"noone", 1, 1}, {"fr", 16, 1}, {"fr", 1, 10}};
    const user players[] = {sign_up("Ana"), sign_up("Bob"), sign_up("Cat")};
    std::vector<ranking_row> lists[std::size(keys)];
    std::minstd_rand random;
    for (int i = 0; i < 600; ++i) {
        const auto which = random() % std::size(keys);
        const auto& player = players[random() % std::size(players)];
        // Many ties, on both sides of the edges of the counted blocks.
        const auto score = static_cast<std::int64_t>(254 + 128 * (random() % 7) + random() % 4);

        // Each a minute after the last, so that none is taken for a retry of an earlier one.
        now += std::chrono::minutes{1};
        auto& list = lists[which];
        const auto place = std::ranges::count_if(list, [&](const auto& row) { return row.score >= score; });
        list.insert(list.begin() + place, {.name = player.name, .score = score});
        const auto shown = [&](std::ptrdiff_t at) {
            return fmt::format("{} {} {}{}", at + 1, list[at].name, list[at].score, at == place ? "*" : "");
        };
        auto expected = shown(0);
        const auto first = std::max<std::ptrdiff_t>(0, std::min(place - 2, std::ssize(list) - 5));
        for (auto at = first; at < std::min(first + 5, std::ssize(list)); ++at) expected += ", " + shown(at);
        ASSERT_EQ(post_score(player, score, keys[which]), expected);
    }
}

TEST(retried_post, is_answered_with_the_first_posts_standing_now_and_stored_once) {
    using namespace std::chrono_literals;
    const ranking_key key{"fr", 11, 3};
    constexpr auto first_standing = "1 Cat 800, 1 Cat 800, 2 Ana 700*, 3 Cat 700, 4 Cat 600";
    constexpr auto stored_after_equals = "1 Cat 800, 1 Cat 800, 2 Ana 700, 3 Cat 700, 4 Ana 700*, 5 Cat 600";
    const struct {
        std::string_view what;
        std::string_view player;
        std::int64_t score;
        ranking_key key;
        wall_clock::duration later;
        std::string_view rows;
    } repeats[] = {
        {"the same at once", "Ana", 700, key, 0s, first_standing},
        {"the same 59.9 s later", "Ana", 700, key, 59'900ms, first_standing},
        {"the same a minute later", "Ana", 700, key, 60s, stored_after_equals},
        {"the same 61 s later", "Ana", 700, key, 61s, stored_after_equals},
        {"the same, by a clock put back 1 s", "Ana", 700, key, -1s, first_standing},
        {"the same, by a clock put back 61 s", "Ana", 700, key, -61s, stored_after_equals},
        {"another account", "Bob", 700, key, 1s, "1 Cat 800, 1 Cat 800, 2 Ana 700, 3 Cat 700, 4 Bob 700*, 5 Cat 600"},
        {"another score", "Ana", 701, key, 1s, "1 Cat 800, 1 Cat 800, 2 Ana 701*, 3 Ana 700, 4 Cat 700, 5 Cat 600"},
        {"another language", "Ana", 700, {"en", 11, 3}, 1s, "1 Ana 700*, 1 Ana 700*"},
        {"another mode", "Ana", 700, {"fr", 12, 3}, 1s, "1 Ana 700*, 1 Ana 700*"},
        {"another level", "Ana", 700, {"fr", 11, 4}, 1s, "1 Ana 700*, 1 Ana 700*"},
    };
    for (const auto& [what, player, score, key_posted, later, rows] : repeats) {
        SCOPED_TRACE(what);
        score_store store{":memory:"};
        std::map<std::string_view, user> players;
        for (const std::string_view name : {"Ana", "Bob", "Cat"}) players[name] = store.add_user(name).value();
        const wall_clock::time_point first = std::chrono::sys_days{std::chrono::January / 5 / 2027};
        const auto post = [&](std::string_view name, std::int64_t points, const ranking_key& where,
                              wall_clock::time_point when) {
            return answer(store, {"POST", "/b_score/new", score_object(players.at(name), points, where)}, when);
        };
        for (const auto points : {800, 600}) post("Cat", points, key, first - 1h);
        ASSERT_EQ(rows_of(post("Ana", 700, key, first).body), "1 Cat 800, 1 Cat 800, 2 Ana 700*, 3 Cat 600");
        // An equal score after Ana's first, which stays behind it.
        post("Cat", 700, key, first);

        const auto repeated = post(player, score, key_posted, first + later);
        EXPECT_EQ(rows_of(repeated.body), rows);
        const bool is_retry = rows == first_standing;
        EXPECT_EQ(repeated.landed_score, !is_retry);
        std::size_t stored = 0;
        for (const auto& ranking : store.rankings()) stored += store.best_rows(ranking, 10).size();
        EXPECT_EQ(stored, is_retry ? 4u : 5u);
    }
}

TEST_F(protocol, a_bad_score_is_refused_and_changes_nothing) {
    const auto ana = sign_up("Ana");
    sign_up("Bob");
    const auto empty_page = page();
    const std::pair<std::string, std::vector<json>> bad_values[] = {
        {"/user", {nullptr, 1, json::array({1, "Ana"}), json::object()}},
        {"/user/userId", {0, 2, 3, "1", true, (1ll << 32) + 1}},
        {"/user/userName", {"Bob", "Nobody", 1}},
        {"/mode/modeId", {0, 17, "11"}},
        {"/level/levelId", {0, 11, json::array({3})}},
        {"/scoreValue", {-1, 1'000'001, 7.5, 1e300, ~0ull, "700", nullptr}},
        {"/scoreL", {"de", "FR", "", "fr\0"s, 1}},
    };
    for (const auto& [where, values] : bad_values)
        for (const auto& value : values) {
            auto body = json::parse(score_object(ana, 700));
            body.at(json::json_pointer{where}) = value;
            expect_refusal(400, {"POST", "/b_score/new", body.dump()});
        }
    EXPECT_EQ(page(), empty_page);
}

TEST_F(protocol, a_bad_request_is_refused_and_changes_nothing) {
    const auto ana = name_object("Ana");
    const auto deep = R"({"userName":"Ana","more":)" + repeated("[", 2000) + repeated("]", 2000) + "}";
    for (const auto* path : {"/user/new", "/user/login", "/b_score/new"})
        for (const auto& body :
             {""s, "Ana"s, "[]"s, "{}"s, "1e999"s, ana + "}", ana + '\0', deep, R"({"userName":123})"s,
              R"({"userName":"Ana")"s, R"({"userName":"Ana\udc00"})"s, "{\"userName\":\"Ana\xc0\x80\"}"s})
            expect_refusal(400, {"POST", path, body});
    expect_refusal(404, {"POST", "/user/new/", ana});
    expect_refusal(404, {"GET", "/user/new", ana});
    expect_refusal(413, {"POST", "/user/new", fmt::format("{:4097}", ana)});

    EXPECT_EQ(post("/user/new", fmt::format("{:4096}", ana)), R"({"userId":1,"userName":"Ana"})");
}

TEST_F(protocol, the_page_shows_the_ten_best_of_each_ranking_with_names_escaped) {
    EXPECT_THAT(page(), HasSubstr("No scores yet"));
    const auto ana = sign_up("Ana");
    for (int score = 700; score <= 710; ++score) post_score(ana, score);
    post_score(sign_up("<script>&\"'"), 5, ranking_key{"en", 6, 10});

    const auto html = page();
    EXPECT_THAT(html, ContainsRegex("English.*Level 10.*>15 min, Random<.*>&#60;script&#62;&#38;&#34;&#39;<.*"
                                    "Français.*Level 3.*>50 shots, Beginner<.*>1<td>Ana<td>710.*>10<td>Ana<td>701"));
    for (const auto* absent : {"<script", ">700", "Español", "No scores yet"})
        EXPECT_THAT(html, Not(HasSubstr(absent)));
}

} // namespace
} // namespace briskamot::server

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
using testing::StartsWith;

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
         {"Ana"s, repeated("w", 14), repeated("😀", 14), "Zoé"s, "ÉRIC"s, "a b"s, "ÀÀÀ"s, "');--\"\\"s}) {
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
    for (const auto& taken : {composed, decomposed, "zoe\u0301"s, "ZO\u00e9"s, "ZO\u00c9"s}) {
        EXPECT_EQ(sign_up(taken).id, 0) << taken;
        EXPECT_EQ(post("/user/checkName", taken), "true") << taken;
        EXPECT_EQ(post("/user/login", name_object(taken)), json({{"userId", zoe.id}, {"userName", composed}}).dump());
    }
    EXPECT_EQ(post_score(user{zoe.id, decomposed}, 700), "1 Zo\u00e9 700*, 1 Zo\u00e9 700*");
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
        {"A\u00a0\u00a0B", "U+00A0, a blank other than a plain space"},
    };
    for (const auto& [name, reason] : refused) {
        expect_refusal(400, {"POST", "/user/new", name_object(name)});
        EXPECT_THAT(post("/user/new", name_object(name)), HasSubstr(reason)) << name;
        EXPECT_EQ(post("/user/checkName", name), "false") << name;
    }
    for (const auto& name : {"Ana Bel"s, "A b c"s, "Zo\u00e9!"s}) EXPECT_NE(sign_up(name).id, 0) << name;
}

TEST_F(protocol, a_name_that_looks_like_a_stored_one_is_refused_or_taken) {
    std::map<std::string, user> stored;
    for (const auto* name : {"Ana", "Ana Bel", "\u00c9ric", "Jose", "paypal", "All", "bob", "Lili"})
        stored.emplace(name, sign_up(name));

    const std::pair<std::string, std::string_view> refused[] = {
        {"A\u034fna", "U+034F, a character that is not seen"},
        {"Ana\ufe0f", "U+FE0F, a character that is not seen"},
        {"An\u3164a", "U+3164, a character that is not seen"},
        {"\u115fAna", "U+115F, a character that is not seen"},
        {"A\u17b4na", "U+17B4, a character that is not seen"},
        {"\u3164\u3164\u3164", "U+3164, a character that is not seen"},
        {"\u2800\u2800\u2800", "U+2800, a character that is not seen"},
        {"Ana\u00a0Bel", "U+00A0, a blank other than a plain space"},
        {"Ana\u2009Bel", "U+2009, a blank other than a plain space"},
        {"Ana\u3000Bel", "U+3000, a blank other than a plain space"},
        {"Ana  Bel", "two spaces in a row"},
        {"Jose\U00016fe4", "U+16FE4, a character that is not seen"},
        {"Jos\u0378e", "U+0378, a character that is not seen"},         // unassigned
        {"\ue000\ue000\ue000", "U+E000, a character that is not seen"}, // private use
        {"Jose\ufffe", "U+FFFE, a character that is not seen"},
        {"\u0301\u0301\u0301", "begins with U+0301, a mark with no letter to carry it"},
        {"Ana \u0301Bel", "U+0301 after a blank, a mark with no letter to carry it"},
        {"\u00c9\u0301ric", "U+0301 twice on one letter"},
        {"Noe\u0308\u0308l", "U+0308 twice on one letter"},
        {"Li\u0307li", "U+0307 above U+0069, which has a dot already"},
    };
    for (const auto& [name, reason] : refused) {
        expect_refusal(400, {"POST", "/user/new", name_object(name)});
        EXPECT_THAT(post("/user/new", name_object(name)), HasSubstr(reason)) << name;
    }

    // Each is taken by the stored name beside it, which its checks and its log-in find.
    const std::pair<std::string, std::string> taken[] = {
        {"\u00e9ric", "\u00c9ric"},
        {"\u00c9RIC", "\u00c9ric"},
        {"\uff2a\uff4f\uff53\uff45", "Jose"}, // full-width
        {"\uff21\uff2e\uff21", "Ana"},        // full-width capitals: their skeleton is "ANA", their folded form "ana"
        {"\u0408\u043e\u0455\u0435", "Jose"}, // Cyrillic
        {"\u0440\u0430\u0443\u0440\u0430l", "paypal"},
        {"A\u0399\u0399", "All"},                      // Greek capital iotas, which look like small Ls
        {"\u0412\u041e\u0412", "bob"},                 // Cyrillic capitals, which look like "BOB"
        {"\u0420\u0430\u0443\u0440\u0430l", "paypal"}, // a Cyrillic capital first
        {"\u0458\u043e\u0455\u0435", "Jose"},
        {"b0b", "bob"},
    };
    for (const auto& [name, owner] : taken) {
        const auto& account = stored.at(owner);
        EXPECT_EQ(post("/user/new", name_object(name)), R"({"userId":0})") << name;
        EXPECT_EQ(post("/user/checkName", name), "true") << name;
        EXPECT_EQ(post("/user/login", name_object(name)), json({{"userId", account.id}, {"userName", owner}}).dump())
            << name;
    }
}

TEST(stored_names, stay_as_they_were_stored_and_are_found_by_each_of_their_keys) {
    // Names that the servers before this one stored as they came, some of them sharing a key, each with its composed
    // form and its id.
    const std::tuple<std::string, std::string, std::int64_t> old_names[] = {
        {"Zoe\u0301", "Zo\u00e9", 1},
        {"Noe\u0308l", "No\u00ebl", 2},
        {"No\u00ebl", "No\u00ebl", 3},
        {"\u00e9ric", "\u00e9ric", 4},
        {"\u00c9ric", "\u00c9ric", 5},
        {"Jose", "Jose", 6},
        {"\u0408\u043e\u0455\u0435", "\u0408\u043e\u0455\u0435", 7},
        {"\u0410na", "\u0410na", 8},
        {"\uff41\uff4e\uff41", "\uff41\uff4e\uff41", 9},
    };
    // The first server kept nothing beside a name; the previous one kept its composed form.
    constexpr std::pair<const char*, bool> layouts[] = {
        {"CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE);", false},
        {R"(CREATE TABLE users (
                id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, composed_name TEXT COLLATE NOCASE);
            CREATE INDEX users_by_composed_name ON users (composed_name);)",
         true},
    };
    // The name as it was stored, then its composed form, its folded form and its skeleton; the oldest among equals.
    const std::pair<std::string, std::int64_t> found[] = {
        {"Zo\u00e9", 1},  {"zo\u00e9", 1},  {"NO\u00cbL", 2},
        {"\u00c9RIC", 5}, {"\u00e9RIC", 4}, {"\u0408\u041e\u0405\u0415", 7},
        {"Ana", 9},       {"J\u03bfse", 6}, {"\uff2a\uff4f\uff53\uff45", 6},
    };
    for (const auto& [layout, keeps_composed_names] : layouts) {
        SCOPED_TRACE(layout);
        const scratch_folder folder;
        const auto file = (folder.path / "scores.db").string();
        {
            database old{file};
            old.run_script(layout);
            for (const auto& [name, composed_name, id] : old_names) {
                old.run("INSERT INTO users (name) VALUES (?1)", name);
                if (keeps_composed_names)
                    old.run("UPDATE users SET composed_name = ?2 WHERE id = ?1", id, composed_name);
            }
        }
        const auto expect_found = [&](score_store& store, const std::string& sent, std::int64_t id) {
            const auto got = store.find_user(sent);
            ASSERT_TRUE(got) << sent;
            EXPECT_EQ(got->id, id) << sent;
            EXPECT_EQ(got->name, std::get<0>(old_names[id - 1])) << sent;
        };
        score_store store{file};
        for (const auto& [name, composed_name, id] : old_names) {
            expect_found(store, name, id);
            const auto posted =
                answer(store, {"POST", "/b_score/new", score_object({id, name}, 100 + id)}, wall_clock::now());
            EXPECT_THAT(rows_of(posted.body), StartsWith(fmt::format("1 {} {}*,", name, 100 + id)));
        }
        for (const auto& [sent, id] : found) expect_found(store, sent, id);
        EXPECT_FALSE(store.add_user("Zo\u00e9"));
        EXPECT_FALSE(store.add_user("\u00c9RIC"));
        EXPECT_EQ(store.add_user("Zo\u00e9e").value().id, 10);

        score_store again{file};
        for (const auto& [sent, id] : found) expect_found(again, sent, id);
    }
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

// Whatever happens to one file or one reply, the game runs on and the other account stays whole.
#include "platform/json.h"
#include "support/journeys.h"

#include <gtest/gtest.h>

namespace briskamot {
namespace {

// Seeds 0 to 39, each with its own damage.
constexpr int runs = 40;

// Draws its choices from one seeded generator, so the seed that a failure reports brings the same
// damage back, provided the calls come in the same order.
class mutator {
public:
    explicit mutator(int seed) : random_{static_cast<std::uint64_t>(seed)} {}

    // Gives 0 to count - 1. The count must not be 0, so the texts and objects drawn from must not
    // be empty.
    std::size_t below(std::size_t count) { return random_.next() % count; }

    /// Cuts, flips or repeats something, without regard for the syntax.
    std::string bytes(std::string text) {
        const std::size_t at = below(text.size());
        // With "abcdef" and at = 2, the first case leaves "ab", and the second, erasing three
        // characters, leaves "abf". The third inserts up to 20 characters of the text into itself,
        // and the last flips one bit, so that byte is sure to change.
        switch (below(4)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, 1 + below(8));
        case 2: return text.insert(at, text.substr(below(text.size()), 20));
        default: return text.replace(at, 1, 1, static_cast<char>(text[at] ^ (1 << below(8))));
        }
    }

    /// Leaves the JSON well-formed, and drops or spoils about one member in `one_in`.
    std::string values(const std::string& text, std::size_t one_in) {
        json value = json::parse(text);
        spoil(value, one_in);
        return value.dump();
    }

    /// For a reader that one bad member is enough for.
    std::string one_value(const std::string& text) {
        json object = json::parse(text);
        // A reference into the object, so that the assignment below changes what is dumped. The
        // draw may happen to give the value that was there.
        json& member = *any_member(object);
        member = odd_value(member);
        return object.dump();
    }

private:
    json::iterator any_member(json& object) { return std::next(object.begin(), below(object.size())); }

    json odd_value(const json& usual) {
        const json numbers{-1, 0, 1, 2, 4, 10, 11, 50, 1800, 0.5, 1'000'000'000, 2'147'483'647, 1e300, INT64_MIN};
        const json texts{"", "NEW", "noone", "fr", "de", "Bob", "../x", "{}", "\n\t", std::string(3000, 'W')};
        const json others{nullptr, true, json::array(), json::object(), "7", 7};
        // One replacement in four ignores the usual type. The others stay close to it, so that
        // they get past a mere check of types: a number for a number, a text for everything else.
        const json& kind = below(4) == 0 ? others : usual.is_number() ? numbers : texts;
        return kind[below(kind.size())];
    }

    // Works from the inside out: a nested value is spoilt first and may then be replaced as a
    // whole.
    void spoil(json& value, std::size_t one_in) {
        for (json& member : value) {
            if (member.is_structured()) spoil(member, one_in);
            if (below(one_in) == 0) member = odd_value(member);
        }
        // Dropping a member waits until the loop is over, because erasing inside it would
        // invalidate its iterator.
        if (value.is_object() && below(4) == 0) value.erase(any_member(value));
    }

    random_generator random_;
};

/// Ana is one shot from winning level 1, and has every kind of file. Bob has come far.
device lived_in() {
    player ana{shared_device()};
    ana.machine.files.change(account_file(2), {{"en_1010_current", 8}});
    ana.start_level(1);
    for (int shot = 0; shot < 2; ++shot) ana.play(ana.best_swap());
    ana.machine.files.change("highscores_data.json", {{"en_1010_1_highscore", 400}, {"en_1010_1_name", "Bob"}});
    // The state after two real shots is moved to the last shot but one and stored over the saved
    // game, so the next start resumes just before the end.
    game_state game = ana.state();
    game.v_shots_current = configuration::g_shots_max - 1;
    game.v_score = 1000;
    store_saved_game(ana.machine, game);
    return ana.machine;
}

/// Presses on through whatever comes, and tells whether a shot was played.
bool press_on(player& someone) {
    using enum ui_text;
    bool shot = false;
    for (int glance = 0; glance < 40; ++glance, someone.wait(15)) {
        const auto* game = someone.ui().scene.find<o_manager_game>();
        // The exchange stands last in the condition, so the shot is marked as played only when the
        // game can take it, and no second swap follows.
        if (game && game->takes_bonus() && !std::exchange(shot, true)) someone.swap({0, 0}, {1, 0});
        // Labels are tried one after the other in the same glance, so a click that opens the next
        // screen can be followed at once by a click there.
        for (const ui_text label : {yes, ok, play, next, validate, play_alone})
            if (someone.can_click(label)) someone.click(label);
        for (const char* label : {"English", "1"})
            if (someone.can_click(label)) someone.click(label);
    }
    return shot;
}

// The level 8 is what lived_in() wrote into slot 2, so a file that was reset or overwritten shows
// here.
void expect_bob_whole(const player& someone) {
    const key_value_map bob = someone.account(2);
    EXPECT_EQ(bob.text("name"), "Bob");
    EXPECT_EQ(bob.number("DB_id"), 2);
    EXPECT_EQ(bob.number("en_1010_current"), 8);
}

using mutation = std::function<void(mutator&, memory_files&)>;

/// `list_is_trusted`: a list with a correct sum may say that a slot is empty, and is believed.
void play_mutated(const mutation& mutate, bool list_is_trusted = false) {
    const device sound = lived_in();
    for (int seed = 0; seed < runs; ++seed) {
        SCOPED_TRACE(seed);
        // A fresh copy for each seed, so that damage does not add up from run to run. It is spoilt
        // before the player is built, so that the start already meets it.
        device machine = sound;
        mutator chance{seed};
        mutate(chance, machine.files);
        player ana{machine};
        const bool played = press_on(ana);
        expect_bob_whole(ana);
        // A spoilt list that is believed may no longer name Bob or lead to a game, so only his
        // account file is held to account.
        if (list_is_trusted) continue;
        EXPECT_TRUE(played);
        EXPECT_EQ(ana.ui().accounts.account_list_get_name(2), "Bob");
    }
}

void spoil_values(mutator& chance, memory_files& files, const std::string& name) {
    // Only the map is spoilt, and a new sum is put round it. With the old sum, the damage could be
    // refused before any value was read.
    const std::string map = json::parse(files.contents.at(name))["map"].dump();
    files.contents[name] = with_correct_sum(chance.values(map, 4));
}

TEST(mutated, bytes_of_any_files_but_bob_s) {
    play_mutated([](mutator& chance, memory_files& files) {
        for (auto& [name, bytes] : files.contents)
            if (name != account_file(2) && chance.below(2) == 0) bytes = chance.bytes(bytes);
    });
}

TEST(mutated, values_of_the_account_and_the_device_s_records_under_a_correct_sum) {
    play_mutated([](mutator& chance, memory_files& files) {
        for (const std::string& name :
             text_list{account_file(1), "highscores_data.json", "bestshots_data.json", "achievement_data.json"})
            spoil_values(chance, files, name);
    });
}

TEST(mutated, values_of_the_list_under_a_correct_sum) {
    play_mutated([](mutator& chance, memory_files& files) { spoil_values(chance, files, "account_list.json"); }, true);
}

TEST(mutated, saved_games) {
    play_mutated([](mutator& chance, memory_files& files) {
        // One text serves twice: the pending game stays well-formed with one odd value, while the
        // last shot gets raw damage.
        const std::string saved{*files.map(account_file(1)).text("pendingMap")};
        files.change(account_file(1), {{"pendingMap", chance.one_value(saved)}, {"lastShotMap", chance.bytes(saved)}});
    });
}

/// The real server, one reply in two of which is spoilt.
server_script spoiling_server(int seed) {
    // Even seeds meet a server that already knows "Ana", odd ones a server that knows "Max". The
    // lambda is mutable because each reply moves the generator on.
    return [sound = server_knowing({seed % 2 == 0 ? "Ana" : "Max"}),
            chance = mutator{seed}](const sent_request& request) mutable {
        auto reply = sound(request);
        const std::size_t fate = chance.below(4);
        if (fate == 0) reply->body = chance.bytes(reply->body);
        // The test for a brace is needed because values() parses the body and spoils its members.
        // A reply that is no object stays sound here.
        if (fate == 1 && reply->body.starts_with('{')) reply->body = chance.values(reply->body, 3);
        return reply;
    };
}

TEST(mutated, replies_end_in_a_dialog_with_a_way_on_and_cost_nothing) {
    using enum ui_text;
    const device sound = played_offline();
    for (int seed = 0; seed < runs; ++seed) {
        SCOPED_TRACE(seed);
        player ana{sound};
        ana.machine.http.server = spoiling_server(seed);
        finish_game(ana, 1, 745);
        // Four attempts at most, since a spoilt reply can end any of them. The world ranking ends
        // the loop early.
        for (int attempt = 0; attempt < 4 && !ana.sees(world_ranking); ++attempt) {
            for (const ui_text label : {ranking, retry, use_name, register_name})
                if (ana.can_click(label)) ana.click(label);
            ana.wait_until([&] { return dialog_texts(ana).size() > 1; }, "a dialog with buttons");
            read_dialog(ana);
        }
        EXPECT_EQ(ana.account(2), sound.files.map(account_file(2)));
        EXPECT_EQ(ana.account(1).number("en_1000_current"), 4);
        // The name may change on the way, so the account file and the list are compared with each
        // other, not with a fixed name.
        EXPECT_EQ(ana.account(1).text("name"), ana.ui().accounts.account_list_get_name(1));
        EXPECT_TRUE(ana.ui().accounts.slot_is_named(1));
    }
}

} // namespace
} // namespace briskamot

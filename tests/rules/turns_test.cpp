/*
 * Checks the clock, the limit of shots and the passing of turns between players. The clock moves
 * by one frame per call of advance_clock, 30 to the second and 1800 to the minute, and tells of an
 * end or a warning as it happens. run_clock drives it and gathers the warnings by frame, and the
 * tests compare them with a full list, so that a warning too many fails as well as a missing one.
 */
#include "board/rules/game_state.h"

#include <gmock/gmock.h>

#include <map>

namespace briskamot {
namespace {

using warnings = std::map<int, ui_text>;

/// The frame at which the clock ends the game or the turn, or `frames`; and the warnings on the way, by frame.
std::pair<int, warnings> run_clock(clock_time& time, clock_kind kind, int frames) {
    // The clock is the caller's own and stays as it was at the end, so that a test can go on to
    // read it.
    warnings given;
    for (int frame = 1; frame <= frames; ++frame) {
        const auto [event, warning] = advance_clock(time, kind);
        if (warning) given[frame] = *warning;
        if (event == clock_event::time_up || event == clock_event::turn_over) return {frame, given};
    }
    return {frames, given};
}

warnings last_minute_from(int start) {
    using enum ui_text;
    // These warnings come one second ahead of their time: half a minute is left at frame 900, and
    // the warning is due at 870.
    return {{start + 870, thirty_seconds_left}, {start + 1470, ten_seconds_left},   {start + 1620, five_seconds_left},
            {start + 1650, four_seconds_left},  {start + 1680, three_seconds_left}, {start + 1710, two_seconds_left},
            {start + 1740, one_second_left}};
}

TEST(clock, ends_a_timed_game_after_fifteen_minutes) {
    clock_time time = new_game(1, 0, {.mod_timebased = true}).clock;
    warnings expected = last_minute_from(25200);
    // The two long warnings are exact: 27000 - 5 × 1800 = 18000, and 27000 - 1800 = 25200.
    expected.insert({{18000, ui_text::five_minutes_left}, {25200, ui_text::one_minute_left}});
    EXPECT_EQ(run_clock(time, clock_kind::time_limit, 30000), std::pair(27000, expected));
    EXPECT_EQ(clock_text(time, clock_kind::time_limit), "0:00");
    // A clock that has run out stays so and reports it again on the next frame.
    EXPECT_EQ(advance_clock(time, clock_kind::time_limit).event, clock_event::time_up);
}

TEST(clock, ends_a_turn_after_a_minute_whatever_the_modes) {
    const game_modes timed{.mod_timebased = true};
    clock_time time = new_game(1, 2, timed).clock;
    EXPECT_EQ(run_clock(time, clock_kind_of(timed, 2), 30000), std::pair(1800, last_minute_from(0)));
    // The clock is back at zero, ready for the next player.
    EXPECT_EQ(time, clock_time{});
}

TEST(clock, counts_up_in_silence_without_a_limit) {
    clock_time time;
    EXPECT_EQ(run_clock(time, clock_kind_of({}, 0), 30000), std::pair(30000, warnings{}));
    // 30000 frames are 1000 seconds, or 16 minutes and 40 seconds.
    EXPECT_EQ(clock_text(time, clock_kind::elapsed), "16:40");
}

TEST(clock, reads) {
    using enum clock_kind;
    // A clock_time is minutes and frames. Elapsed seconds are rounded down, and so are the seconds
    // left: 1501 frames are just over 50 seconds, which leaves 9. The minute of a time limit
    // changes one frame after its seconds, hence "14:60".
    const std::tuple<clock_kind, clock_time, std::string> cases[] = {
        {elapsed, {0, 299}, "0:09"},    {elapsed, {0, 300}, "0:10"},     {time_limit, {14, 0}, "14:60"},
        {time_limit, {14, 1}, "14:59"}, {time_limit, {3, 1501}, "3:09"}, {turn, {0, 0}, "60"},
        {turn, {0, 1500}, "10"},        {turn, {0, 1799}, "00"}};
    for (const auto& [kind, time, text] : cases) EXPECT_EQ(clock_text(time, kind), text);
}

TEST(shots, run_out_at_fifty_for_one_player_with_the_limit) {
    const auto play = [](int multiplayer, const game_modes& modes) {
        game_state game = new_game(1, multiplayer, modes);
        warnings given;
        // Without a limit the game would never run out, so the loop gives up at 60.
        while (!is_out_of_shots(game, modes) && game.v_shots_current < 60)
            if (const auto warning = count_shot(game, modes)) given[game.v_shots_current] = *warning;
        return std::pair(game.v_shots_current, given);
    };
    const warnings last_shots{{40, ui_text::ten_shots_left}, {45, ui_text::five_shots_left}, {49, ui_text::last_shot}};
    EXPECT_EQ(play(0, {}), std::pair(50, last_shots));
    EXPECT_EQ(play(0, {.mod_turnbased = false}), std::pair(60, warnings{}));
    EXPECT_EQ(play(2, {}), std::pair(60, warnings{}));
}

TEST(turns, go_on_to_the_end_of_the_round_in_which_a_player_reaches_500) {
    game_state game = new_game(1, 3, {});
    // The players shoot in the order 1, 2, 3, 1, 2. The second gets to 499 + 1 = 500, but the
    // third still has a turn in that round, and only that one is the last.
    for (const int points : {10, 499, 20, 10, 1}) {
        count_shot(game, {});
        add_shot_points(game, points);
        EXPECT_FALSE(is_last_turn(game));
        pass_turn(game);
    }
    EXPECT_TRUE(is_last_turn(game));
    // With several players this counts rounds: five shots by three players are in the second
    // round.
    EXPECT_EQ(game.v_shots_current, 2);
    EXPECT_EQ(game.v_score, 0);
    // Players with equal points are ranked by their number.
    EXPECT_EQ(rank_players(game), (std::vector<ranked_player>{{2, 500}, {1, 20}, {3, 20}}));
}

TEST(turns, a_time_out_counts_a_round_when_the_first_player_is_next) {
    game_state game{.multiplayer = 2, .v_shots_current = 4, .clock = {0, 900}};
    time_out_turn(game);
    EXPECT_EQ(game, (game_state{.multiplayer = 2, .v_player_current = 2, .v_shots_current = 4}));
    time_out_turn(game);
    // The count rises only as the turn comes back to the first player; the time-out before it left
    // it at 4.
    EXPECT_EQ(game, (game_state{.multiplayer = 2, .v_player_current = 1, .v_shots_current = 5}));
}

} // namespace
} // namespace briskamot

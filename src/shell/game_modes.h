// The four mode flags that shape a game.
#pragma once

namespace briskamot {

/// The defaults are those of a new account.
struct game_modes {
    bool mod_turnbased = true;  ///< The shot limit.
    bool mod_timebased = false; ///< The time limit.
    bool mod_beginner = true;   ///< A pending swap shows its words.
    bool mod_random = false;    ///< Letters are drawn at random and not from the deal sequence.

    /// Without a limit a game never ends, and every level is open.
    constexpr bool limited() const { return mod_turnbased || mod_timebased; }

    /// The number, 1 to 16, under which the score server ranks this combination.
    constexpr int get_mode_id() const {
        return 1 + 8 * mod_turnbased + 4 * mod_timebased + 2 * mod_beginner + mod_random;
    }

    bool operator==(const game_modes&) const = default;
};

} // namespace briskamot

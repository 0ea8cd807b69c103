// A player who sits down at a board of the test's choosing, by resuming it, and what there is to see and hear.
#pragma once

#include "board/board_geometry.h"
#include "board/rules/pending_game.h"
#include "support/board_pictures.h"
#include "support/player.h"

namespace briskamot {

/// No swap makes a word on it but the one that spells CAT in the bottom row.
inline constexpr std::string_view cat_board = "QJVVVV VVVVVV VVVVVV VVVVVV VVVVVV TACVVV";
inline constexpr swap_move cat{{0, 5}, {2, 5}, 5};
inline constexpr swap_move no_word{{0, 0}, {1, 0}};

/// One swap makes PLANET across and PLANE down, and the C brings CAT into its column.
inline constexpr std::string_view planet_board = "CLANET LVVVVV AVVVVV NVVVVP EVVVVA VVVVVT";
inline constexpr swap_move planet{{5, 3}, {0, 0}, 75};

inline constexpr game_modes timed{.mod_turnbased = false, .mod_timebased = true};
inline constexpr game_modes limitless{.mod_turnbased = false};
inline constexpr game_modes expert{.mod_beginner = false};

device device_in(const game_modes& modes);

class seated_player : public player {
public:
    /// A game without a board gets `cat_board`. Returns once the board takes input and its tiles stand still.
    explicit seated_player(game_state game = {.v_shots_current = 1}, device own = device::with_account());

    /// From the splash to the frame in which the saved board is back.
    void resume_saved_game();

    /// The OK of the next player, until the board takes input.
    void take_turn();

    std::string board() const { return picture_of(state().board); }
    game_state saved() const;
    int clock() const { return state().clock.v_chrono_frame; }

    /// The effects played since the last call.
    std::vector<sound_id> heard();

    /// Where a sprite is drawn in that tint, back to front.
    std::vector<point> places_of(sprite image, rgb tint = colour::white) const;

    /// The texts that have come in at the left of the board, top to bottom.
    std::vector<std::string> report() const;
};

} // namespace briskamot

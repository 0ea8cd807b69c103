// The game's pictures, fonts and sounds, by name. The back end knows the files behind them.
#pragma once

namespace briskamot {

/// A sprite is placed and turned about its centre, unless its line says otherwise.
enum class sprite {
    s_ostravane, ///< The splash.
    s_bg_room_0, ///< The main menu's backdrop. Like the next three, it is placed by its top-left corner.
    s_bg_room_1, ///< The level menu's.
    s_bg_game,
    s_board_bg,

    s_item_letter, ///< A tile. It takes the tint; the gloss on it does not.
    s_item_cadre,
    s_item_block,
    s_helper,   ///< The lane behind a row, placed by the middle of its left end.
    s_but_next, ///< The arrow that points at it, to the right.
    s_star,

    // Buttons, with the frames 0 disabled, 1 enabled and 2 hovered.
    s_but_panel,
    s_but_menu,
    s_but_menu_lvl,
    s_but_nextplayer,
    s_but_ig,
    s_but_pause,
    s_but_bonus,
    s_but_box, ///< Frames: 0 unset, 1 clear, 2 ticked.

    s_lock,
    s_icon_help,
    s_icon_restart,
    s_icon_sound_on,
    s_icon_sound_off,
    s_icon_options,
    s_icon_menu,
    s_icon_pause,
    s_icon_play,
    s_icon_randomize,
    s_icon_noblack,
    s_icon_undo,

    s_slide_bar,
    s_slide_bar_but,
    spr_key,
    spr_key_small,
    spr_capslock,      ///< Frames: 0 off, 1 on.
    spr_capslock_icon, ///< Likewise.
    spr_delete,
    spr_delete_icon,
    s_mouse, ///< Frames: 0 at rest, 1 pressed. Placed by its tip.
};

enum class font {
    font_default,
    font_default_big,
    font_letter,
    font_letter_score,
    font_score_word,
    font_counter,
    font_player,
    font_player_current,
};

enum class sound_id {
    track_1 = 0,
    track_2,
    track_3,
    track_4,
    track_5,
    victory = 5,
    defeat = 6,
    click = 7,
    pick = 8, ///< A letter picked up, a character deleted, caps lock.
    drop = 9, ///< A letter put down with no word.
    refusal = 10,
    words_found = 11,
};

constexpr bool is_music(sound_id sound) {
    return sound <= sound_id::defeat;
}

} // namespace briskamot

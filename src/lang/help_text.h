// The places in the help text table: the same numbers in every language's help.txt.
// A topic is the run of entries from its title to its last line.
#pragma once

namespace briskamot {

enum class help_text {
    index_title = 0,

    welcome_title = 1,
    welcome_last = 5,
    menu_title = 6,
    menu_last = 13,
    goal_title = 14,
    goal_last = 23,
    how_to_play_title = 24,
    how_to_play_last = 31,
    definition_title = 32,
    definition_last = 34,
    black_letters_title = 35,
    black_letters_last = 39,
    black_boxes_title = 40,
    black_boxes_last = 43,
    validation_title = 47,
    validation_last = 52,
    ready_words_title = 53,
    ready_words_last = 57,
    common_letter_title = 58,
    common_letter_last = 61,

    // The one topic that is not a plain run: a state line, the lesson's run, then its last line.
    beginner_title = 62,
    beginner_is_on = 63,
    beginner_is_off = 64,
    beginner_lesson_last = 68,
    beginner_last = 70,
};

} // namespace briskamot

// The help, an index of eleven topics, and the tutorial, which shows seven of them once each.
#pragma once

#include "ui/panel.h"

namespace briskamot {

enum class help_topic_id {
    welcome = 0,
    menu = 1,
    goal = 2,
    how_to_play = 3,
    validation = 4,
    definition = 5,
    black_letters = 6,
    black_boxes = 7,
    ready_words = 8,
    common_letter = 9,
    beginner = 10,
};

struct help_page;

class o_panel_tuto : public o_panel {
public:
    explicit o_panel_tuto(ui_context& context) : o_panel{context} {}

    void show_help_index();

    /// With a button back to the index.
    void show_help_topic(help_topic_id topic);

    /// With a button that moves the tutorial on.
    void show_tutorial_step(tutorial_step step);

private:
    void show_page(const help_page& topic, bool v_is_tuto);
    std::vector<std::string> body_of(const help_page& topic) const;
};

} // namespace briskamot

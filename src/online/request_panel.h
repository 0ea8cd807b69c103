// The dialogs that tell what the score server's client is doing, or why it failed.
#pragma once

#include "ui/panel.h"

namespace briskamot {

enum class server_error { end_of_game = 0, name_check = 2 };
enum class name_fault { reserved = 0, on_this_device = 1 };

class o_panel_request : public o_panel {
public:
    explicit o_panel_request(ui_context& context) : o_panel{context} {}

    void show_please_wait();
    void show_offline();
    void show_name_in_use();
    void show_name_unknown();
    void show_name_rejected(name_fault fault);
    void show_server_error(server_error variant);
};

} // namespace briskamot

/*
 * Opens the logo room and fills each room as it is entered: the scene calls furnish, which creates
 * the one controller that the room needs. The logo's timer leads on to the menu.
 */
#include "app/program.h"

#include "menus/menu_manager.h"
#include "ui/picture.h"

namespace briskamot {
namespace {

class o_manager_logo : public o_icon {
public:
    explicit o_manager_logo(stage& scene) : o_icon{scene, sprite::s_ostravane, screen_centre, layer::backdrop} {
        splash_timer_.arm(150);
    }

private:
    frame_timer splash_timer_{*this, [this] { scene().go_to(room::room_menu); }};
};

} // namespace

program::program(const services& outside_world, settings chosen) : ui_{outside_world, std::move(chosen), actions_} {
    // The callback captures this, so the program must stay where it was built. The members that
    // furnish hands out are all constructed by now.
    ui_.scene.open(room::room_logo, [this](room entered) { furnish(entered); });
}

void program::furnish(room entered) {
    switch (entered) {
    case room::room_logo: ui_.scene.create<o_manager_logo>(ui_.scene); break;
    case room::room_menu: ui_.scene.create<o_manager_menu>(menus_); break;
    case room::room_game: ui_.scene.create<o_manager_game>(ui_, dialogs_, online_.achievements); break;
    }
}

} // namespace briskamot

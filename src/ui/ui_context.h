// What every button and dialog is given: the shell, the open dialogs, and the actions of the dialog buttons.
#pragma once

#include "shell/game_shell.h"
#include "ui/dialog_stack.h"

namespace briskamot {

class dialog_actions;

/// The drawing depths of the whole game, from back to front.
namespace layer {

inline constexpr int backdrop = 30;
inline constexpr int board = 20;
inline constexpr int hud = 10;
inline constexpr int pieces = 0; ///< Tiles and buttons.
inline constexpr int held_letter = -5;
inline constexpr int targeted_letter = -6;
inline constexpr int stars = -10;
inline constexpr int warning = -20;
inline constexpr int dialogs = -100; ///< With their controls; the younger dialog is in front.
inline constexpr int achievement = -200;
inline constexpr int pointer = -300;

} // namespace layer

struct ui_context : game_shell {
    ui_context(const services& outside_world, settings chosen, dialog_actions& button_actions)
        : game_shell{outside_world, std::move(chosen)},
          dialogs{scene.create<o_manager>(scene)},
          actions{button_actions} {}

    o_manager& dialogs;
    dialog_actions& actions;
};

} // namespace briskamot

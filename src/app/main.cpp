/*
 * Runs the game on the desktop, one game frame for each frame of input, and reports a standard
 * exception on stderr with a failing exit code.
 */
#include "app/program.h"
#include "platform/desktop/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() try {
    using namespace briskamot;
    desktop machine;
    // Declared after the machine, so it is destroyed before the services it was given.
    program game{machine.outside_world(), built_in_settings()};
    machine.run([&](const frame_input& input) -> const draw_list& { return game.run_frame(input); });
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "briskamot: %s\n", failure.what());
    return EXIT_FAILURE;
}

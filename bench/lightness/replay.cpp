// The real game, with its window, speakers and disk, played from a tape.
#include "app/program.h"
#include "clocks.h"
#include "platform/desktop/desktop.h"
#include "tape.h"

#include <fstream>

int main(int, char** argv) {
    using namespace briskamot;
    std::ifstream tape{argv[1]};
    desktop machine;
    program game{machine.outside_world(), {}};
    machine.run([&](const frame_input&) -> const draw_list& {
        print_clocks();
        taped_frame frame;
        while (tape >> frame && !frame.shown) game.run_frame(frame.input);
        return game.run_frame(frame.input);
    });
}

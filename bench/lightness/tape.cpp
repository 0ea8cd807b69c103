#include "tape.h"

#include <istream>

namespace briskamot {

std::ostream& operator<<(std::ostream& tape, const taped_frame& frame) {
    tape << frame.shown << ' ' << frame.input.events.size();
    for (const input_event& event : frame.input.events) {
        const auto [what, at] = std::get<pointer_event>(event);
        tape << ' ' << static_cast<int>(what) << ' ' << at.x << ' ' << at.y;
    }
    return tape << '\n';
}

std::istream& operator>>(std::istream& tape, taped_frame& frame) {
    frame = {};
    int count = 0;
    for (tape >> frame.shown >> count; count > 0; --count) {
        int what = 0;
        point at;
        tape >> what >> at.x >> at.y;
        frame.input.events.emplace_back(pointer_event{static_cast<pointer_event::kind>(what), at});
    }
    return tape;
}

} // namespace briskamot

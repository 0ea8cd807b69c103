// The back end for desktop computers: a window, the speakers, the disk and the network.
#pragma once

#include "platform/draw_list.h"
#include "platform/input.h"
#include "platform/services.h"

#include <functional>
#include <memory>

namespace briskamot {

class desktop {
public:
    /// Opens the window, or throws a std::runtime_error that says in one line why it cannot.
    desktop();
    ~desktop();

    services outside_world();

    /// Runs and shows 30 frames a second, until the program is ended or its window closed.
    void run(const std::function<const draw_list&(const frame_input&)>& frame);

private:
    struct parts;
    std::unique_ptr<parts> parts_;
};

} // namespace briskamot

// An X display of our own, exactly as large as the game's window, which can be looked at and used.
#pragma once

#include "rig/child_process.h"

#include <cstdint>
#include <memory>

namespace briskamot {

class virtual_display {
public:
    virtual_display();
    ~virtual_display();

    /// The entry of the environment that sends a program here.
    std::string variable() const { return "DISPLAY=" + name_; }

    /// Row by row, as 0xRRGGBB.
    std::vector<std::uint32_t> pixels(int left, int top, int width, int height) const;

    /// Moves the mouse or types, by a command of xdotool.
    void input(std::vector<std::string> command) const;

private:
    struct link;

    child_process server_;
    std::string name_;
    std::unique_ptr<link> link_;
};

} // namespace briskamot

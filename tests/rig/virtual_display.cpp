/*
 * Runs an Xvfb server for as long as the object lives, and holds one connection to it for reading
 * the screen. The server starts first and reports its display number, which names the display both
 * for that connection and for the programs sent there. Input goes through a separate run of
 * xdotool.
 */
#include "rig/virtual_display.h"

#include "platform/geometry.h"

#include <X11/Xutil.h>
#include <fmt/core.h>

#include <csignal>

namespace briskamot {
namespace {

/// Xvfb takes the first free number, and prints it once it is ready; warnings may come before.
std::string name_chosen_by(const child_process& server) {
    std::string said;
    while (!server.has_ended()) {
        const std::string line = server.next_line();
        // Only a line made of digits alone is the number: "99" gives ":99". Other lines are kept
        // for the error message.
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return ':' + line;
        said += line;
    }
    throw std::runtime_error{"Xvfb did not start: " + said + server.last_words()};
}

} // namespace

struct virtual_display::link {
    ~link() { XCloseDisplay(display); }

    Display* display;
};

virtual_display::virtual_display()
    : server_{"Xvfb", {"-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", screen_width, screen_height)}},
      name_{name_chosen_by(server_)} {
    Display* const display = XOpenDisplay(name_.c_str());
    if (!display) throw std::runtime_error{"Cannot open the display " + name_};
    link_ = std::make_unique<link>(display);
}

virtual_display::~virtual_display() {
    // Closing the connection still talks to the server, and Xlib ends the whole process when its
    // server is gone, so this comes before the signal.
    link_.reset();
    server_.exit_code(SIGTERM); // Killed outright, it would leave its socket behind.
}

std::vector<std::uint32_t> virtual_display::pixels(int left, int top, int width, int height) const {
    Display* const display = link_->display;
    XImage* const image = XGetImage(display, DefaultRootWindow(display), left, top, width, height, AllPlanes, ZPixmap);
    const auto* const first = reinterpret_cast<const std::uint32_t*>(image->data);
    std::vector<std::uint32_t> seen(first, first + width * height);
    XDestroyImage(image);
    // The top byte carries no colour at a depth of 24; without it, pixels compare equal to
    // 0xRRGGBB values.
    for (auto& pixel : seen) pixel &= 0xFFFFFF;
    return seen;
}

void virtual_display::input(std::vector<std::string> command) const {
    child_process xdotool{"xdotool", std::move(command), {variable()}};
    // Reading to the end comes first, since xdotool could otherwise block on a full pipe while
    // exit_code waits for it.
    const std::string said = xdotool.last_words();
    if (xdotool.exit_code() != 0) throw std::runtime_error{"xdotool failed: " + said};
}

} // namespace briskamot

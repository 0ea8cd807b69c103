// Renders every screen and dialog of the game, in the three languages, to FOLDER/<language>/<screen>.png.
#include "platform/desktop/offscreen.h"
#include "support/screen_tour.h"

#include <cstdlib>
#include <iostream>

// The try covers the whole body, so a wrong argument count and a failed drawing both end as one
// message and a failing exit code.
int main(int count, char** arguments) try {
    if (count != 2) throw std::runtime_error{"usage: render-screens FOLDER"};
    briskamot::offscreen canvas;
    for (const char* language : {"en", "fr", "es"}) {
        const auto folder = std::filesystem::path{arguments[1]} / language;
        std::filesystem::create_directories(folder);
        // The tour gets the canvas's own fonts, so texts are laid out with the letters they are
        // drawn with.
        briskamot::tour_screens(language, canvas.fonts(), [&](const std::string& name, const auto& screen) {
            canvas.save_png(screen, folder / (name + ".png"));
        });
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}

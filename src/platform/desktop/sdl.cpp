/*
 * Turns SDL's failures into exceptions and finds the folders for assets and user data.
 */
#include "platform/desktop/sdl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace briskamot::back_end {
namespace {

std::filesystem::path take_path(char* path) {
    // The returned path copies the text before the temporary owner frees SDL's buffer at the end
    // of the statement.
    return owned<char, SDL_free>{path}.get();
}

} // namespace

void fail_to(std::string_view deed) {
    throw std::runtime_error{fmt::format("cannot {}: {}", deed, SDL_GetError())};
}

std::filesystem::path assets_folder() {
    const auto program = take_path(needed_to("find the program's folder", SDL_GetBasePath()));
    const auto as_built = program / "assets";
    const auto as_installed = (program / BRISKAMOT_INSTALLED_ASSETS).lexically_normal();
    // The folder beside the program is tried first, and a folder counts as found if it has art/ in
    // it.
    for (const auto& folder : {as_built, as_installed})
        if (is_directory(folder / "art")) return folder;
    throw std::runtime_error{
        fmt::format("cannot find the game's assets in {} or {}", as_built.string(), as_installed.string())};
}

std::filesystem::path user_folder() {
    return take_path(needed_to("make the data folder", SDL_GetPrefPath("", "briskamot")));
}

} // namespace briskamot::back_end

#ifdef __SANITIZE_ADDRESS__
/// SDL unloads D-Bus without shutting it down, which the leak checker would lay at the game's door.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

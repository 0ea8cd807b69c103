// SDL itself, its failures as exceptions, and the two folders that it finds for us.
#pragma once

#include "platform/desktop/owned.h"

#include <SDL.h>

#include <filesystem>
#include <string_view>

namespace briskamot::back_end {

using owned_surface = owned<SDL_Surface, SDL_FreeSurface>;

/// Throws a std::runtime_error of one line: what could not be done, and SDL's reason.
[[noreturn]] void fail_to(std::string_view deed);

template <typename Resource>
Resource* needed_to(std::string_view deed, Resource* resource) {
    if (!resource) fail_to(deed);
    return resource;
}

/// Holds art/, fonts/ and sounds/: beside the program as it is built, in the shared data once it is installed.
std::filesystem::path assets_folder();

/// The platform's place for this user's data.
std::filesystem::path user_folder();

} // namespace briskamot::back_end

// The options of the device, kept in 0_options.ini.
#pragma once

#include "platform/data_folder.h"

namespace briskamot {

/// The file may be edited by hand, so every value is held as the number that it gave. The defaults are a new file's.
struct options_map {
    double global_fullscreen = 0; ///< -1 when never set.
    double sounds_enable = 1;
    double sounds_music = 0.5;
    double sounds_sfx = 1;
    double sounds_master = 1;
    double facebook_registered = -1; ///< -1 never asked, 0 declined or failed, 1 logged in.

    bool operator==(const options_map&) const = default;
};

constexpr bool is_on(double option) {
    return option > 0.5;
}

/// Creates the file first if there is none.
options_map options_load(data_folder& files);
void options_write(data_folder& files, const options_map& options);

} // namespace briskamot

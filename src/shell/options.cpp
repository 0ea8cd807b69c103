/*
 * Reads and writes the options through one table, so both directions agree on sections, keys and
 * scales. A new option needs a row here and a member in options_map.
 */
#include "shell/options.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

constexpr const char* options_file = "0_options.ini";

struct stored_option {
    const char* section;
    const char* key;
    double options_map::*member;
    double when_missing;
    double scale = 1;
};

constexpr double percent = 100;

// Defaults are in the file's units: a missing music level reads as 10 / 100 = 0.1 in memory.
constexpr stored_option stored_options[] = {
    {"global", "fullscreen", &options_map::global_fullscreen, -1},
    {"sounds", "enable", &options_map::sounds_enable, 1},
    {"sounds", "music", &options_map::sounds_music, 10, percent},
    {"sounds", "sfx", &options_map::sounds_sfx, 10, percent},
    {"sounds", "master", &options_map::sounds_master, 10, percent},
    {"facebook", "registered", &options_map::facebook_registered, -1},
};

// Writes the defaults of options_map; those in the table serve only for keys that cannot be read.
void options_create(data_folder& files) {
    options_write(files, {});
}

} // namespace

options_map options_load(data_folder& files) {
    if (!files.exists(options_file)) options_create(files);
    options_map options;
    for (const auto& [section, key, member, when_missing, scale] : stored_options)
        options.*member = files.read_ini_number(options_file, section, key).value_or(when_missing) / scale;
    return options;
}

void options_write(data_folder& files, const options_map& options) {
    std::vector<ini_entry> entries;
    // The format rounds to six significant digits, which hides the error of scaling: 0.29 * 100 is
    // written as 29.
    for (const stored_option& option : stored_options)
        entries.push_back({option.section, option.key, fmt::format("{:g}", options.*option.member * option.scale)});
    files.write_ini(options_file, entries);
}

} // namespace briskamot

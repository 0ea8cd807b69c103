/*
 * Runs options_load and options_write against files held in memory and compares both the options
 * read and the text on disk. Volumes are fractions in options_map and whole percentages in the
 * file.
 */
#include "shell/options.h"
#include "support/device.h"

#include <gmock/gmock.h>

namespace briskamot {
namespace {

struct options_file : testing::Test {
    /// Without the blank lines between the sections.
    std::string stored() {
        std::string text = disk.contents.at("0_options.ini");
        text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == '\n' && b == '\n'; }),
                   text.end());
        return text;
    }

    memory_files disk;
    data_folder folder{disk};
};

TEST_F(options_file, is_created_at_the_first_start) {
    EXPECT_EQ(options_load(folder), (options_map{0, 1, 0.5, 1, 1, -1}));
    EXPECT_EQ(stored(),
              "[global]\nfullscreen=0\n[sounds]\nenable=1\nmusic=50\nsfx=100\nmaster=100\n[facebook]\nregistered=-1\n");
}

TEST_F(options_file, gives_quiet_defaults_for_what_it_lacks_and_is_left_alone_by_a_load) {
    const std::string by_hand = disk.contents["0_options.ini"] = "[sounds]\nenable=0\nmusic=loud\n";
    // The missing fullscreen and registered come back as -1, and each volume as 0.1, whether it is
    // absent or, like "loud", no number.
    EXPECT_EQ(options_load(folder), (options_map{-1, 0, 0.1, 0.1, 0.1, -1}));
    EXPECT_EQ(stored(), by_hand);
}

TEST_F(options_file, holds_every_tenth_as_a_whole_percentage) {
    for (int tenths = 0; tenths <= 10; ++tenths) {
        // A tenth such as 0.7 has no exact binary form, so cutting off instead of rounding could
        // spoil the 70 or the value read back.
        const options_map options{.sounds_music = tenths / 10.0};
        options_write(folder, options);
        EXPECT_THAT(stored(), testing::HasSubstr("music=" + std::to_string(10 * tenths) + "\n"));
        EXPECT_EQ(options_load(folder), options);
    }
}

} // namespace
} // namespace briskamot

/*
 * Plays the game's sounds with SDL's audio driver hint overridden, and looks at both the speakers
 * and SDL_mixer's own state. Opening and playing take effect over calls to update, so the tests
 * poll through eventually instead of checking at once.
 */
#include "platform/desktop/speakers.h"

#include "platform/desktop/sdl.h"
#include "rig/scratch_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace briskamot::back_end {
namespace {

class without_a_sound_device : public testing::Test {
protected:
    // SDL reads the hint when audio is initialised, so it is set before a test makes its speakers.
    // Override priority also beats the environment variable.
    without_a_sound_device() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE); }

    static bool eventually(speakers& audio, const std::function<bool()>& condition) {
        for (int tries = 0; tries < 3000; ++tries) {
            audio.update();
            // The order matters: the conditions ask SDL_mixer, so they wait until the speakers are
            // open. The tries last about 30 seconds in all.
            if (audio.is_open() && condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        return false;
    }

    const std::filesystem::path sounds = assets_folder() / "sounds";
};

TEST_F(without_a_sound_device, music_plays_from_the_moment_it_is_asked_for_to_its_end) {
    const scratch_folder short_music;
    // A short sound under the music's name lets the end come well within the time that eventually
    // allows.
    copy_file(sounds / "words_found.ogg", short_music.path / "defeat.ogg");
    speakers audio{short_music.path};
    audio.play(sound_id::defeat);
    EXPECT_TRUE(audio.is_playing(sound_id::defeat));
    EXPECT_FALSE(audio.is_playing(sound_id::victory));
    ASSERT_TRUE(eventually(audio, Mix_PlayingMusic));
    EXPECT_TRUE(audio.is_playing(sound_id::defeat));
    EXPECT_TRUE(eventually(audio, [&] { return !audio.is_playing(sound_id::defeat); }));
}

TEST_F(without_a_sound_device, music_follows_its_own_gain_and_the_master_gain) {
    speakers audio{sounds};
    audio.set_master_gain(0.5);
    audio.play(sound_id::track_2);
    audio.set_gain(sound_id::track_2, 0.5, 0);
    audio.set_gain(sound_id::track_3, 0, 0);
    ASSERT_TRUE(eventually(audio, Mix_PlayingMusic));
    // 128 * 0.5 * 0.5 = 32. The argument -1 reads the volume without setting it, and the zero gain
    // of track_3 must not count.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    audio.set_gain(sound_id::track_2, 1, 100);
    EXPECT_TRUE(eventually(audio, [] { return Mix_VolumeMusic(-1) == MIX_MAX_VOLUME / 2; }));
}

TEST_F(without_a_sound_device, every_sound_is_there_and_can_be_stopped) {
    speakers audio{sounds};
    for (int number = 0; number <= static_cast<int>(sound_id::words_found); ++number) {
        const auto sound = static_cast<sound_id>(number);
        const auto heard = [&] {
            // Starts the sound, and starts it again if it ended between two polls before it was
            // noticed.
            if (!audio.is_playing(sound)) audio.play(sound);
            return Mix_PlayingMusic() || Mix_Playing(-1);
        };
        ASSERT_TRUE(eventually(audio, heard)) << number;
        audio.stop_all();
        EXPECT_FALSE(audio.is_playing(sound) || Mix_PlayingMusic() || Mix_Playing(-1)) << number;
    }
}

} // namespace
} // namespace briskamot::back_end

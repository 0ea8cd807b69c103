/*
 * Checks which sounds the sound manager starts, when it falls silent and how loud it plays,
 * against an audio device that only records. The fixture opens the menu room and drains the list
 * of started sounds after running two frames. It does not tick the audio, so a sound goes on until
 * a test or the manager stops it. Dialogs that implement music_hold decide whether a finished
 * jingle is repeated or followed by silence.
 */
#include "shell/sound_manager.h"
#include "support/device.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace briskamot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const auto one_track = ElementsAre(testing::Le(sound_id::track_5));

struct holding_dialog : instance, music_hold {
    holding_dialog(stage& scene, bool repeating) : instance{scene}, repeats{repeating} {}
    bool repeats_music() const override { return repeats; }

    bool repeats;
};

struct music : testing::Test {
    music() {
        scene.open(room::room_menu, [](room) {});
    }

    /// What has been started since the last call, after two more frames.
    std::vector<sound_id> started() {
        for (int frame = 0; frame < 2; ++frame) scene.run_frame({});
        return std::exchange(audio.played, {});
    }

    std::vector<sound_id> started_after_the_end() {
        // Stands in for a track that has run out, since nothing else ends one here.
        audio.stop_all();
        return started();
    }

    recorded_audio audio;
    options_map options{.sounds_music = 0.4, .sounds_sfx = 0.8, .sounds_master = 0.3};
    stage scene;
    o_manager_sounds& sounds = scene.create<o_manager_sounds>(scene, audio, options);
};

TEST_F(music, plays_one_track_after_another_whatever_the_room) {
    std::set<sound_id> heard;
    for (int round = 0; round < 50; ++round) {
        const auto next = started_after_the_end();
        ASSERT_THAT(next, one_track);
        heard.insert(next.front());
    }
    EXPECT_EQ(heard.size(), 5);

    scene.go_to(room::room_game);
    EXPECT_THAT(started(), IsEmpty());
}

TEST_F(music, gives_way_to_silence_under_a_dialog_unless_none_has_played_yet) {
    auto& pause = scene.create<holding_dialog>(scene, false);
    EXPECT_THAT(started(), one_track);
    EXPECT_THAT(started_after_the_end(), IsEmpty());

    // Off and on again counts as a fresh start, so one track plays although the dialog is still
    // open.
    sounds.toggle_sound();
    sounds.toggle_sound();
    EXPECT_THAT(started(), one_track);
    EXPECT_THAT(started_after_the_end(), IsEmpty());

    pause.destroy();
    EXPECT_THAT(started(), one_track);
}

TEST_F(music, repeats_the_jingle_under_the_results_and_lets_it_end_afterwards) {
    const sound_id track = started().at(0);
    auto& results = scene.create<holding_dialog>(scene, true);
    sounds.play_victory_music();
    // Read before any frame runs: the jingle cuts the track off at once.
    EXPECT_FALSE(audio.is_playing(track));
    EXPECT_THAT(started(), ElementsAre(sound_id::victory));
    EXPECT_THAT(started_after_the_end(), ElementsAre(sound_id::victory));

    results.destroy();
    // The last repeat is still playing, so a new track has to wait for its end.
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_THAT(started_after_the_end(), one_track);
}

TEST_F(music, stops_with_every_effect_while_sound_is_off) {
    sounds.launch_sound(sound_id::click);
    started();
    sounds.toggle_sound();
    EXPECT_THAT(audio.frames_left, IsEmpty());

    sounds.launch_sound(sound_id::click);
    sounds.play_defeat_music();
    EXPECT_THAT(started(), IsEmpty());

    scene.create<holding_dialog>(scene, true);
    sounds.toggle_sound();
    // Looked at without running a frame, so turning sound on must itself start the music, and a
    // track rather than the defeat jingle asked for meanwhile.
    EXPECT_THAT(audio.played, one_track);
}

TEST_F(music, and_effects_take_their_volumes_held_within_bounds) {
    EXPECT_EQ(audio.master_gain, 0.3);
    const sound_id track = started().at(0);
    EXPECT_EQ(audio.gains[track], 0.4);

    // The second pick starts while the first still plays and gets half the volume, 0.4 after 0.8.
    for (const double gain : {0.8, 0.4}) {
        sounds.launch_sound(sound_id::pick);
        EXPECT_EQ(audio.gains[sound_id::pick], gain);
    }
    audio.stop(sound_id::pick);
    sounds.launch_sound(sound_id::pick);
    EXPECT_EQ(audio.gains[sound_id::pick], 0.8);

    options = {.sounds_music = 7, .sounds_master = -1};
    sounds.apply_volumes();
    EXPECT_EQ(audio.gains[track], 1);
    EXPECT_EQ(audio.master_gain, 0);
}

} // namespace
} // namespace briskamot

/*
 * Starts music and effects at the volumes that the options hold at that moment, and remembers the
 * current track. When a step finds no music playing, `play_next_music` chooses what follows,
 * subject to any `music_hold`. Turning sound off forgets the track, so turning it on again starts
 * from a random one.
 */
#include "shell/sound_manager.h"

namespace briskamot {
namespace {

constexpr int at_once = 0;
constexpr int fade_milliseconds = 100;

// Keeps hand-edited volumes in range: 1.7 becomes 1 and -0.2 becomes 0.
double as_gain(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

} // namespace

o_manager_sounds::o_manager_sounds(stage& scene, audio_device& audio, options_map& options)
    : instance{scene, {}, 0, lifetime::program}, audio_{audio}, options_{options} {
    apply_volumes();
}

void o_manager_sounds::launch_sound(sound_id sound) {
    if (!sound_is_on()) return;
    const bool music = is_music(sound);
    double gain = as_gain(music ? options_.sounds_music : options_.sounds_sfx);
    if (!music && audio_.is_playing(sound)) gain /= 2; // Two plays at once would be twice as loud.
    audio_.set_gain(sound, gain, at_once);
    audio_.play(sound);
}

void o_manager_sounds::disable_sound() {
    options_.sounds_enable = 0;
    audio_.stop_all();
    g_music_current.reset();
}

void o_manager_sounds::enable_sound() {
    options_.sounds_enable = 1;
    play_next_music();
}

void o_manager_sounds::toggle_sound() {
    if (is_on(options_.sounds_enable))
        disable_sound();
    else
        enable_sound();
}

void o_manager_sounds::apply_volumes() {
    audio_.set_master_gain(as_gain(options_.sounds_master));
    // Effects read their own volume at launch, so a change to it is heard from their next start.
    if (g_music_current) audio_.set_gain(*g_music_current, as_gain(options_.sounds_music), fade_milliseconds);
}

void o_manager_sounds::step() {
    const bool silent = !g_music_current || !audio_.is_playing(*g_music_current);
    if (silent && sound_is_on() && scene().current_room() != room::room_logo) play_next_music();
}

void o_manager_sounds::play_next_music() {
    // Under a hold, a remembered track either repeats or is followed by silence; random choice
    // returns once the hold is gone. The draw relies on the sounds from 0 to `track_5` being
    // music.
    const auto* hold = scene().find<music_hold>();
    if (!hold || !g_music_current)
        play_music(static_cast<sound_id>(scene().random.between(0, static_cast<int>(sound_id::track_5))));
    else if (hold->repeats_music())
        play_music(*g_music_current);
}

void o_manager_sounds::play_music(sound_id music) {
    if (!sound_is_on()) return;
    if (g_music_current) audio_.stop(*g_music_current);
    launch_sound(music);
    g_music_current = music;
}

} // namespace briskamot

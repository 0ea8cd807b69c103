// Every sound starts here, at the volume that the options give, and the music is kept going.
#pragma once

#include "platform/services.h"
#include "platform/stage.h"
#include "shell/options.h"

namespace briskamot {

/// An instance that is also one of these keeps the music from moving on to another track while it lives.
class music_hold {
public:
    virtual ~music_hold() = default;

    /// Whether the music starts again when it ends, or gives way to silence.
    virtual bool repeats_music() const = 0;
};

class o_manager_sounds : public instance {
public:
    o_manager_sounds(stage& scene, audio_device& audio, options_map& options);

    /// Plays nothing while sound is off.
    void launch_sound(sound_id sound);

    /// These change the option but do not save it.
    void disable_sound();
    void enable_sound();
    void toggle_sound();

    /// Brings what is sounding to the music and master volumes of the options.
    void apply_volumes();

    void play_victory_music() { play_music(sound_id::victory); }
    void play_defeat_music() { play_music(sound_id::defeat); }

private:
    void step() override;
    void play_next_music();
    void play_music(sound_id music);
    bool sound_is_on() const { return options_.sounds_enable == 1; }

    audio_device& audio_;
    options_map& options_;
    std::optional<sound_id> g_music_current;
};

} // namespace briskamot

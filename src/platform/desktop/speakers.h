// Sound through SDL's mixer: one piece of music at a time, streamed from its file, and the effects over it.
#pragma once

#include "platform/desktop/owned.h"
#include "platform/services.h"

#include <SDL_mixer.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace briskamot::back_end {

class speakers : public audio_device {
public:
    explicit speakers(std::filesystem::path folder) : folder_{std::move(folder)} {}
    ~speakers() override;

    /// Called after each frame. The first call starts to open the device, in the background: that can be slow.
    void update();
    bool is_open() const { return !effects_.empty(); }

    void play(sound_id sound) override;
    bool is_playing(sound_id sound) const override;
    void stop(sound_id sound) override;
    void stop_all() override;
    void set_gain(sound_id sound, double gain, int fade_milliseconds) override;
    void set_master_gain(double gain) override;

private:
    using clock = std::chrono::steady_clock;
    using effects = std::map<sound_id, owned<Mix_Chunk, Mix_FreeChunk>>;

    struct fade {
        double from = 1;
        double to = 1;
        clock::time_point start;
        clock::time_point end;

        double now() const;
    };

    static effects open_device(const std::filesystem::path& folder);
    std::vector<int> channels_playing(sound_id effect) const;
    void apply_gains();

    std::filesystem::path folder_;
    std::future<effects> opening_;
    effects effects_;

    /// Music that could not be started yet counts as playing, or the game would ask for another in every frame.
    std::optional<sound_id> music_;
    bool music_waits_ = false;
    owned<Mix_Music, Mix_FreeMusic> stream_;

    std::map<sound_id, fade> gains_;
    double master_gain_ = 1;
};

} // namespace briskamot::back_end

/*
 * Plays music and effects through SDL_mixer, whose device is opened on a background thread. Until
 * update() collects the loaded effects, effects_ is empty and stream_ null, which keeps the
 * playing, stopping and gain methods from calling the mixer meanwhile. For music, play() notes
 * what is wanted, and an update() with the device open sets the gains and starts it. Gains are
 * fades read against the clock, so they progress audibly as update() is called.
 */
#include "platform/desktop/speakers.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace briskamot::back_end {
namespace {

constexpr int channel_count = 16;

std::string file_of(sound_id sound, const std::filesystem::path& folder) {
    // Picked by the id's numeric value, so the order must follow sound_id; at() throws for a value
    // past the end.
    constexpr std::array names{"track_1", "track_2", "track_3", "track_4", "track_5", "victory",
                               "defeat",  "click",   "pick",    "drop",    "refusal", "words_found"};
    return (folder / names.at(static_cast<std::size_t>(sound))).string() + ".ogg";
}

void ignore_error(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of its own. It is looked up by name, for not every system has it.
void hush_alsa() {
    using error_handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* const set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(error_handler)>(set_handler)(ignore_error);
}

bool open_mixer() {
    constexpr int samples_per_second = 44100;
    constexpr int samples_per_buffer = 1024;
    return Mix_OpenAudio(samples_per_second, MIX_DEFAULT_FORMAT, 2, samples_per_buffer) == 0;
}

/// SDL's dummy driver plays into nothing at the true speed, so a game without a device behaves the same.
void open_silent_mixer() {
    // The driver is chosen when the audio subsystem starts, so that has to be shut down before the
    // hint can count.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_mixer();
}

} // namespace

double speakers::fade::now() const {
    const auto time = clock::now();
    // The first case also covers a fade of no length, where the division would be by zero. Fading
    // from 1 to 0 over 1000 ms gives 0.75 after 250 ms.
    return time >= end ? to : std::lerp(from, to, std::chrono::duration<double>{time - start} / (end - start));
}

speakers::effects speakers::open_device(const std::filesystem::path& folder) {
    hush_alsa();
    if (!open_mixer()) open_silent_mixer();
    Mix_AllocateChannels(channel_count);

    effects loaded;
    // A sound that fails to load keeps its entry, with a null chunk, so is_open() holds afterwards
    // all the same.
    for (const auto effect :
         {sound_id::click, sound_id::pick, sound_id::drop, sound_id::refusal, sound_id::words_found})
        loaded[effect].reset(Mix_LoadWAV(file_of(effect, folder).c_str()));
    SDL_TLSCleanup(); // SDL frees its error messages only for threads of its own making.
    return loaded;
}

speakers::~speakers() {
    // The background thread must be done first, and the music and chunks are freed while the mixer
    // is still open.
    if (opening_.valid()) effects_ = opening_.get();
    stream_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void speakers::update() {
    if (!is_open()) {
        if (!opening_.valid()) opening_ = std::async(std::launch::async, open_device, folder_);
        if (opening_.wait_for(clock::duration::zero()) != std::future_status::ready) return;
        effects_ = opening_.get();
    }
    apply_gains();

    // Music starts here and not in play(), because its gain is set after that.
    if (std::exchange(music_waits_, false)) {
        stream_.reset(Mix_LoadMUS(file_of(*music_, folder_).c_str()));
        if (stream_) Mix_PlayMusic(stream_.get(), 0);
    }
}

void speakers::play(sound_id sound) {
    if (is_music(sound)) {
        stream_.reset();
        music_ = sound;
        music_waits_ = true;
    } else if (effects_.contains(sound)) {
        // A gain set since the last update() has to apply from the first sample.
        apply_gains();
        Mix_PlayChannel(-1, effects_.at(sound).get(), 0);
    }
}

bool speakers::is_playing(sound_id sound) const {
    if (is_music(sound)) return music_ == sound && (!stream_ || Mix_PlayingMusic());
    return !channels_playing(sound).empty();
}

void speakers::stop(sound_id sound) {
    for (const int channel : channels_playing(sound)) Mix_HaltChannel(channel);
    if (music_ != sound) return;
    stream_.reset();
    music_.reset();
    music_waits_ = false;
}

void speakers::stop_all() {
    if (music_) stop(*music_);
    for (const auto& [effect, samples] : effects_) stop(effect);
}

void speakers::set_gain(sound_id sound, double gain, int fade_milliseconds) {
    const auto now = clock::now();
    // The new fade starts from the gain of this moment, so turning one round midway makes no jump.
    // A sound without an entry starts from 1.
    gains_[sound] = {gains_[sound].now(), gain, now, now + std::chrono::milliseconds{fade_milliseconds}};
}

void speakers::set_master_gain(double gain) {
    master_gain_ = gain;
}

std::vector<int> speakers::channels_playing(sound_id effect) const {
    std::vector<int> channels;
    if (!effects_.contains(effect)) return channels;
    // A channel remembers its chunk after it has finished, hence both tests.
    for (int channel = 0; channel < channel_count; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effects_.at(effect).get()) channels.push_back(channel);
    return channels;
}

void speakers::apply_gains() {
    const auto volume_of = [&](sound_id sound) {
        // Gains of 0.5 and 0.5 give 0.25 * 128 = 32. The clamp matters at the lower end too:
        // SDL_mixer takes a negative volume as a query, not a setting.
        return static_cast<int>(std::lround(std::clamp(gains_[sound].now() * master_gain_, 0.0, 1.0) * MIX_MAX_VOLUME));
    };
    if (music_) Mix_VolumeMusic(volume_of(*music_));
    for (const auto& [effect, samples] : effects_) Mix_VolumeChunk(samples.get(), volume_of(effect));
}

} // namespace briskamot::back_end

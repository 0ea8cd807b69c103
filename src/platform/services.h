// The outside world, as the game sees it. The desktop back end implements these interfaces, and so do the tests.
#pragma once

#include "platform/assets.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briskamot {

using text_map = std::map<std::string, std::string>;

/// The files of the data folder. Names are relative to it, with '/' after a sub-folder.
class file_system {
public:
    virtual ~file_system() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;

    /// Whole or not at all, whenever the program is cut off. A failure leaves the old file and is not the game's
    /// concern.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
};

class audio_device {
public:
    virtual ~audio_device() = default;

    /// Plays the sound once. Plays of an effect may overlap.
    virtual void play(sound_id sound) = 0;
    virtual bool is_playing(sound_id sound) const = 0;
    virtual void stop(sound_id sound) = 0;
    virtual void stop_all() = 0;

    /// A gain, from 0 to 1, governs every play of its sound, sounding or started later.
    virtual void set_gain(sound_id sound, double gain, int fade_milliseconds) = 0;
    virtual void set_master_gain(double gain) = 0;
};

struct http_reply {
    int id = 0;
    int status = 0; ///< 0 when the request completed and the body is whole.
    std::string body;
};

class http_client {
public:
    virtual ~http_client() = default;

    /// Returns at once, with the id that the reply will carry.
    virtual int post(const std::string& url, const text_map& headers, const std::string& body) = 0;

    /// The replies that have come since the last call. Never waits.
    virtual std::vector<http_reply> poll() = 0;
};

enum class platform_type { windows, macos, linux_desktop, ios, android, windows_phone };

constexpr bool is_desktop(platform_type type) {
    return type == platform_type::windows || type == platform_type::macos || type == platform_type::linux_desktop;
}

constexpr bool has_social_network(platform_type type) {
    return type == platform_type::ios || type == platform_type::android;
}

class operating_system {
public:
    virtual ~operating_system() = default;

    virtual platform_type type() const = 0;

    /// A two-letter ISO 639-1 code.
    virtual std::string language() const = 0;
    virtual std::uint64_t unpredictable_seed() = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual void open_web_page(const std::string& url) = 0;
    virtual void end_program() = 0;
};

class font_metrics {
public:
    virtual ~font_metrics() = default;

    /// The width of one line on the logical screen. The text may be malformed.
    virtual int line_width(font face, std::string_view text) const = 0;
};

class social_network {
public:
    virtual ~social_network() = default;

    virtual void initialise() = 0;
    virtual void log_in(const std::vector<std::string>& permissions) = 0;
    virtual void log_out() = 0;

    /// "AUTHORISED", "DENIED", "FAILED", "IDLE", or anything else while a log-in is still open.
    virtual std::string status() const = 0;
    virtual void open_dialog(const std::string& kind, const text_map& fields) = 0;
};

struct push_reply {
    int status = 0; ///< 0 for a failure.
    std::string type;
    std::string registration_id;
};

/// The phone's own service for achievements, with the replies that come through it.
class game_service {
public:
    virtual ~game_service() = default;

    virtual void log_in() = 0;
    virtual bool available() const = 0;
    virtual void post_achievement(const std::string& id, int percent) = 0;
    virtual std::vector<text_map> poll_social_replies() = 0;
    virtual std::vector<push_reply> poll_push_replies() = 0;

    /// The platform's message box; the game runs on under it.
    virtual void show_message(const std::string& text) = 0;
};

struct services {
    file_system& files;
    audio_device& audio;
    http_client& http;
    operating_system& system;
    const font_metrics& fonts;
    social_network* social = nullptr; ///< These two are there on iOS and Android.
    game_service* games = nullptr;
};

} // namespace briskamot

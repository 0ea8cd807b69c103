// The headless back end: a device whose files are in memory and whose every service is scripted and recorded.
#pragma once

#include "platform/key_value_map.h"
#include "platform/services.h"

#include <functional>
#include <memory>

namespace briskamot {

struct memory_files : file_system {
    bool exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override { write(to, contents.extract(from).mapped()); }

    /// Throws unless the file is there and readable.
    key_value_map map(const std::string& name) const;

    /// Changes keys of a protected file, which is made if it is missing.
    void change(const std::string& name, std::initializer_list<std::pair<std::string, key_value_map::value>> keys);

    text_map contents;
    std::function<void(const std::string& name)> after_write;
};

/// A sound plays until it is stopped; an effect also ends by itself after a few frames.
struct recorded_audio : audio_device {
    void play(sound_id sound) override;
    bool is_playing(sound_id sound) const override { return frames_left.contains(sound); }
    void stop(sound_id sound) override { frames_left.erase(sound); }
    void stop_all() override { frames_left.clear(); }
    void set_gain(sound_id sound, double gain, int /*fade_milliseconds*/) override { gains[sound] = gain; }
    void set_master_gain(double gain) override { master_gain = gain; }
    void tick();

    std::vector<sound_id> played;
    std::map<sound_id, int> frames_left;
    std::map<sound_id, double> gains;
    double master_gain = 1;
};

struct sent_request {
    std::string path;
    text_map headers;
    std::string body;
};

struct scripted_reply {
    std::string body;
    int status = 0;
    int delay = 2; ///< In frames.
};

/// Nothing for a request that is never answered.
using server_script = std::function<std::optional<scripted_reply>(const sent_request&)>;

/// The real score server, with a database of its own in memory. Copies share it.
server_script real_server();
server_script no_server();

struct scripted_http : http_client {
    int post(const std::string& url, const text_map& headers, const std::string& body) override;
    std::vector<http_reply> poll() override;
    void tick();

    server_script server = no_server();
    std::vector<sent_request> sent;
    std::map<int, scripted_reply> on_their_way;
};

struct scripted_system : operating_system {
    platform_type type() const override { return platform; }
    std::string language() const override { return language_code; }
    std::uint64_t unpredictable_seed() override { return ++seed; }
    void set_fullscreen(bool on) override { fullscreen = on; }
    void open_web_page(const std::string& url) override { opened_pages.push_back(url); }
    void end_program() override { ended = true; }

    platform_type platform = platform_type::linux_desktop;
    std::string language_code = "en";
    std::uint64_t seed = 1000;
    bool fullscreen = false;
    bool ended = false;
    std::vector<std::string> opened_pages;
};

/// Every character is about as wide as the real fonts' average one.
struct even_fonts : font_metrics {
    int line_width(font face, std::string_view text) const override;
};

struct scripted_social_network : social_network {
    void initialise() override { calls.emplace_back("initialise"); }
    void log_in(const std::vector<std::string>& permissions) override {
        calls.push_back("log in " + permissions.at(0));
    }
    void log_out() override { calls.emplace_back("log out"); }
    std::string status() const override { return login_status; }
    void open_dialog(const std::string& kind, const text_map& fields) override;

    std::string login_status = "AUTHORISED";
    std::vector<std::string> calls;
    text_map dialog_fields;
};

struct scripted_game_service : game_service {
    void log_in() override { calls.emplace_back("log in"); }
    bool available() const override { return is_available; }
    void post_achievement(const std::string& id, int percent) override;
    std::vector<text_map> poll_social_replies() override;
    std::vector<push_reply> poll_push_replies() override;
    void show_message(const std::string& text) override { calls.push_back("message " + text); }

    bool is_available = true;
    std::vector<text_map> social_replies;
    std::vector<push_reply> push_replies;
    std::vector<std::string> calls;
};

inline constexpr const char* server_url = "http://scores.test";

std::string account_file(int slot);

struct device {
    /// With one account, current in slot 1, that is past the tutorial. It counts as registered, so the menu leaves
    /// the server alone.
    static device with_account(const std::string& name = "Ana", const std::string& language = "en");

    /// Another such account; the current slot stays.
    void add_account(int slot, const std::string& name, const std::string& language);

    services outside_world();

    memory_files files;
    recorded_audio audio;
    scripted_http http;
    scripted_system system;
    std::shared_ptr<const font_metrics> fonts = std::make_shared<even_fonts>();
    scripted_social_network social;
    scripted_game_service games;
};

} // namespace briskamot

/*
 * Builds the desktop's services and drives the game at a steady pace. parts owns them all,
 * outside_world lends them to the game, and run passes each frame's input to the game, shows the
 * list it returns and then updates the sound. What outside_world hands out is usable only as long
 * as the desktop lives.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/disk_files.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/web_client.h"
#include "platform/desktop/window.h"

#include <iostream>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace briskamot {

using namespace back_end;

namespace {

/// Once one backdrop has been freed, glibc would hoard the memory of every picture up to that size.
void give_large_blocks_back() {
#ifdef __GLIBC__
    // Setting the threshold also stops glibc from raising it by itself; blocks from this size on
    // are mapped, and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

class desktop_system : public operating_system {
public:
    explicit desktop_system(window& game_window) : window_{game_window} {}

    platform_type type() const override {
        const std::string_view name = SDL_GetPlatform();
        if (name == "Windows") return platform_type::windows;
        return name == "Mac OS X" ? platform_type::macos : platform_type::linux_desktop;
    }

    std::string language() const override {
        const owned<SDL_Locale, SDL_free> preferred{SDL_GetPreferredLocales()};
        // Only the first preference counts, and only a code of two letters: "fil" falls back to
        // "en".
        const bool known = preferred && preferred->language && SDL_strlen(preferred->language) == 2;
        return known ? preferred->language : "en";
    }

    std::uint64_t unpredictable_seed() override {
        std::random_device entropy;
        return std::uniform_int_distribution<std::uint64_t>{}(entropy);
    }

    void open_web_page(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            std::cerr << "briskamot: cannot open " << url << ": " << SDL_GetError() << '\n';
    }

    void set_fullscreen(bool on) override { window_.set_fullscreen(on); }
    void end_program() override { window_.close(); }

private:
    window& window_;
};

} // namespace

// The order matters: the window is given the fonts and the system is given the window, so each
// must be built before its user and destroyed after it.
struct desktop::parts {
    std::filesystem::path assets = assets_folder();
    lettering fonts{assets / "fonts"};
    window game_window{assets / "art", fonts};
    speakers audio{assets / "sounds"};
    disk_files files{user_folder()};
    web_client http;
    desktop_system system{game_window};
};

desktop::desktop() {
    // Comes before the parts, so that their own large blocks already fall under the threshold.
    give_large_blocks_back();
    parts_ = std::make_unique<parts>();
}

desktop::~desktop() = default;

services desktop::outside_world() {
    return {parts_->files, parts_->audio, parts_->http, parts_->system, parts_->fonts};
}

void desktop::run(const std::function<const draw_list&(const frame_input&)>& frame) {
    using clock = std::chrono::steady_clock;
    constexpr auto frame_time = clock::duration{std::chrono::seconds{1}} / 30;

    for (auto due = clock::now(); parts_->game_window.is_open(); std::this_thread::sleep_until(due)) {
        parts_->game_window.show(frame(parts_->game_window.poll()));
        parts_->audio.update();
        // If a frame takes 100 ms instead of 33, the next one is due at once and the one after
        // that a full frame time later, with no burst to catch up.
        due = std::max(due + frame_time, clock::now()); // Time lost in a stall is not made up for.
    }
}

} // namespace briskamot

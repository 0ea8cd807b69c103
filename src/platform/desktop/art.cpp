/*
 * Turns the SVG drawings into pictures at one scale, each when it is first needed. The constructor
 * checks that the files exist and makes a deferred promise for every frame and for the tile's
 * gloss; the splash is kept apart so that it can be drawn before the rest. A background thread may
 * then work through the promises while picture_of serves requests, and both share the same
 * results. Tints are applied per request, on a fresh picture.
 */
#include "platform/desktop/art.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <optional>

namespace briskamot::back_end {
namespace {

struct sprite_file {
    sprite image;
    std::string_view name;
    int frames = 1;
    std::optional<point> origin; ///< The centre, if none.
};

constexpr point top_left{0, 0};

// The splash is missing because untinted handles it separately. Any other sprite needs a line
// here, or looking up its frames throws. Origins are in the drawing's own units, before scaling.
constexpr sprite_file sprite_files[] = {
    {sprite::s_bg_room_0, "s_bg_room_0", 1, top_left},
    {sprite::s_bg_room_1, "s_bg_room_1", 1, top_left},
    {sprite::s_bg_game, "s_bg_game", 1, top_left},
    {sprite::s_board_bg, "s_board_bg", 1, top_left},
    {sprite::s_item_letter, "s_item_letter"},
    {sprite::s_item_cadre, "s_item_cadre"},
    {sprite::s_item_block, "s_item_block"},
    {sprite::s_helper, "s_helper", 1, point{0, 48}},
    {sprite::s_but_next, "s_but_next"},
    {sprite::s_star, "s_star"},
    {sprite::s_but_panel, "s_but_panel", 3},
    {sprite::s_but_menu, "s_but_menu", 3},
    {sprite::s_but_menu_lvl, "s_but_menu_lvl", 3},
    {sprite::s_but_nextplayer, "s_but_nextplayer", 3},
    {sprite::s_but_ig, "s_but_ig", 3},
    {sprite::s_but_pause, "s_but_pause", 3},
    {sprite::s_but_bonus, "s_but_bonus", 3},
    {sprite::s_but_box, "s_but_box", 3},
    {sprite::s_lock, "s_lock"},
    {sprite::s_icon_help, "s_icon_help"},
    {sprite::s_icon_restart, "s_icon_restart"},
    {sprite::s_icon_sound_on, "s_icon_sound_on"},
    {sprite::s_icon_sound_off, "s_icon_sound_off"},
    {sprite::s_icon_options, "s_icon_options"},
    {sprite::s_icon_menu, "s_icon_menu"},
    {sprite::s_icon_pause, "s_icon_pause"},
    {sprite::s_icon_play, "s_icon_play"},
    {sprite::s_icon_randomize, "s_icon_randomize"},
    {sprite::s_icon_noblack, "s_icon_noblack"},
    {sprite::s_icon_undo, "s_icon_undo"},
    {sprite::s_slide_bar, "s_slide_bar"},
    {sprite::s_slide_bar_but, "s_slide_bar_but"},
    {sprite::spr_key, "spr_key"},
    {sprite::spr_key_small, "spr_key_small"},
    {sprite::spr_capslock, "spr_capslock", 2},
    {sprite::spr_capslock_icon, "spr_capslock_icon", 2},
    {sprite::spr_delete, "spr_delete"},
    {sprite::spr_delete_icon, "spr_delete_icon"},
    {sprite::s_mouse, "s_mouse", 2, point{4, 4}},
};

// A given origin is scaled along with the drawing: 0, 48 at a scale of 1.5 becomes 0, 72. Without
// one, the centre is taken from the finished surface and needs no scaling.
std::shared_ptr<const picture> rasterise(const std::filesystem::path& file, std::optional<point> origin, double scale) {
    const owned_surface surface = load_drawing(file, scale);
    const SDL_Point centre{surface->w / 2, surface->h / 2};
    return std::make_shared<const picture>(*surface, origin ? rounded(*origin * scale) : centre);
}

// Checking at once makes a missing file fail in the constructor rather than when its picture is
// first drawn.
std::filesystem::path present(std::filesystem::path file) {
    if (!exists(file)) throw std::runtime_error{fmt::format("cannot find {}", file.string())};
    return file;
}

/// Whichever thread first waits for the picture makes it.
auto promise(const std::filesystem::path& file, std::optional<point> origin, double scale) {
    return std::async(std::launch::deferred, rasterise, present(file), origin, scale).share();
}

} // namespace

art::art(const std::filesystem::path& folder, double scale)
    : splash_{present(folder / "s_ostravane.svg")},
      scale_{scale},
      gloss_{promise(folder / "s_item_letter_gloss.svg", {}, scale)} {
    for (const auto& [image, name, frames, origin] : sprite_files)
        for (int frame = 0; frame < frames; ++frame) {
            // A single frame has no number in its file name, as in s_lock.svg; several are
            // numbered from 0, as in s_but_menu_0.svg to s_but_menu_2.svg.
            const auto file = frames == 1 ? fmt::format("{}.svg", name) : fmt::format("{}_{}.svg", name, frame);
            frames_[image].push_back(promise(folder / file, origin, scale));
        }
}

void art::prepare_splash() {
    // Unlike the deferred promises, this starts drawing at once on another thread. A failure there
    // is thrown when untinted fetches the result.
    early_splash_ = std::async(std::launch::async, rasterise, splash_, std::nullopt, scale_);
}

void art::prepare_the_rest() {
    // The thread stays joinable even after its work is done, so a second call has no effect.
    if (preparer_.joinable()) return;
    // The copied promises are shared futures: waiting on them fills the same results that frames_
    // hands out, without the thread touching frames_ itself. Destroying the jthread requests a
    // stop and joins, so at most the drawing in progress is finished. A drawing that fails here
    // throws only when its picture is fetched.
    preparer_ = std::jthread{[promised = frames_](const std::stop_token& stop) {
        for (const auto& [image, frames] : promised)
            for (const auto& frame : frames)
                if (!stop.stop_requested()) frame.wait();
    }};
}

std::shared_ptr<const picture> art::picture_of(sprite image, int frame, rgb tint) {
    auto source = untinted(image, frame);
    const bool glossy = image == sprite::s_item_letter;
    // Only a plain sprite in white can be handed out as the shared picture. A white tile still
    // needs its gloss, so it goes on to be composed.
    if (tint == colour::white && !glossy) return source;

    auto result = std::make_shared<picture>(source->area());
    result->lay(*source, {}, tint);
    // Laid last and without the tint, so the highlight stays on top in its own colour.
    if (glossy) result->lay(*gloss_.get());
    return result;
}

std::shared_ptr<const picture> art::untinted(sprite image, int frame) {
    if (image == sprite::s_ostravane)
        return early_splash_.valid() ? early_splash_.get() : rasterise(splash_, {}, scale_);
    const auto& frames = frames_.at(image);
    // Frame numbers wrap round: frame 4 of a button with three frames is frame 1. The call blocks
    // until the picture is ready, drawing it here if no thread has begun.
    return frames[static_cast<std::size_t>(frame) % frames.size()].get();
}

owned_surface load_drawing(const std::filesystem::path& file, double scale) {
    const std::string deed = "load " + file.string();
    const owned<char, SDL_free> svg{static_cast<char*>(needed_to(deed, SDL_LoadFile(file.string().c_str(), nullptr)))};

    // The reader takes a size rather than a scale, and the first width in the file is the drawing's own.
    const std::string_view text{svg.get()};
    // The leading blank keeps attributes such as stroke-width from matching.
    constexpr std::string_view width_mark = " width=\"";
    const auto width_at = text.find(width_mark);
    // SDL_atoi stops at the first character that is not a digit, so a width of "96px" reads as 96,
    // and a scale of 1.5 asks for 144 pixels. The height of 0 passed below lets the library keep
    // the proportions.
    const int width = width_at == std::string_view::npos ? 0 : SDL_atoi(svg.get() + width_at + width_mark.size());

    // This reads straight from the loaded text without copying it, so svg must outlive source;
    // being declared first, it is freed last.
    const owned<SDL_RWops, SDL_RWclose> source{SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))};
    return owned_surface{
        needed_to(deed, source ? IMG_LoadSizedSVG_RW(source.get(), rounded(width * scale), 0) : nullptr)};
}

} // namespace briskamot::back_end

/*
 * Draws a list into a surface in memory and saves it as a PNG, with the stamps made by the studio
 * and laid down by repaint.
 */
#include "platform/desktop/offscreen.h"

#include "platform/desktop/repaint.h"
#include "platform/desktop/studio.h"

#include <SDL_image.h>

namespace briskamot {

using namespace back_end;

struct offscreen::parts {
    static constexpr SDL_Point size{screen_width, screen_height};

    // The folder comes first and the fonts before the studio, as each is used to build what
    // follows.
    std::filesystem::path assets = assets_folder();
    lettering fonts{assets / "fonts"};
    studio pictures{assets / "art", fonts, viewport{size}};
};

offscreen::offscreen() : parts_{std::make_unique<parts>()} {}

offscreen::~offscreen() = default;

const font_metrics& offscreen::fonts() const {
    return parts_->fonts;
}

void offscreen::save_png(const draw_list& list, const std::filesystem::path& file) {
    const owned_surface surface = blank_surface(parts::size);
    repaint(*surface, surface->clip_rect, parts_->pictures.stamps_for(list));
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) fail_to("save " + file.string());
}

} // namespace briskamot

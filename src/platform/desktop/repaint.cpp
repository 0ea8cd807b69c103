/*
 * Finds the rectangles in which two lists of stamps differ, and draws such a rectangle anew. The
 * bounds of changed stamps are clipped to the screen and merged until no two areas meet.
 * Repainting blackens an area and presses the whole list in order, since stamps blend with what
 * lies beneath them.
 */
#include "platform/desktop/repaint.h"

namespace briskamot::back_end {
namespace {

void absorb(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (SDL_RectEmpty(&area)) return;
    const auto met = std::ranges::find_if(areas, [&](SDL_Rect other) { return SDL_HasIntersection(&area, &other); });
    if (met == areas.end()) return areas.push_back(area);

    const SDL_Rect both = joined(area, *met);
    // The union may reach areas that neither part met, so it is absorbed as a new one. Each round
    // removes an area, so this ends.
    areas.erase(met);
    absorb(areas, both);
}

} // namespace

std::vector<SDL_Rect> changed_areas(std::span<const stamp> before, std::span<const stamp> after, SDL_Rect screen) {
    std::vector<SDL_Rect> areas;
    const auto changed = [&](const stamp& mark) { absorb(areas, overlap(mark.bounds(), screen)); };

    // A stamp stays only if it is in both frames, in the same order among those that stay.
    auto unmatched = before.begin();
    for (const stamp& mark : after) {
        // From A B C to A C B, C is found past B, so B counts as changed in both its old place and
        // its new one.
        if (const auto twin = std::find(unmatched, before.end(), mark); twin != before.end()) {
            std::for_each(unmatched, twin, changed);
            unmatched = twin + 1;
        } else {
            changed(mark);
        }
    }
    std::for_each(unmatched, before.end(), changed);
    return areas;
}

void repaint(SDL_Surface& target, SDL_Rect area, std::span<const stamp> stamps) {
    SDL_FillRect(&target, &area, opaque(colour::black));
    for (const stamp& mark : stamps) mark.press(target, area);
}

owned_surface blank_surface(SDL_Point size) {
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888);
    return owned_surface{needed_to("make a surface", surface)};
}

} // namespace briskamot::back_end

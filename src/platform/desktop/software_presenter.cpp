#include "platform/desktop/presenter.h"
#include "platform/desktop/repaint.h"

namespace briskamot::back_end {
namespace {

class software_presenter : public presenter {
public:
    explicit software_presenter(SDL_Window& window) : window_{window} {}

    SDL_Point output_size() override { return {surface().w, surface().h}; }

    void present(std::vector<stamp> stamps, SDL_Rect screen, bool afresh) override {
        if (afresh) SDL_FillRect(&surface(), nullptr, SDL_MapRGB(surface().format, 0, 0, 0));
        auto areas = afresh ? std::vector{screen} : changed_areas(shown_, stamps, screen);
        shown_ = std::move(stamps);
        for (const SDL_Rect area : areas) draw(area);

        if (afresh) areas = {surface().clip_rect};
        if (!areas.empty()) SDL_UpdateWindowSurfaceRects(&window_, areas.data(), static_cast<int>(areas.size()));
    }

private:
    /// Asked for each time, for it is replaced when the window changes size.
    SDL_Surface& surface() { return *needed_to("draw in the window", SDL_GetWindowSurface(&window_)); }

    void draw(SDL_Rect area) {
        const Uint32 format = surface().format->format;
        if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888)
            return repaint(surface(), area, shown_);

        // A display with pixels of another kind is served from a draft, which SDL converts.
        if (!draft_ || !SDL_RectEquals(&draft_->clip_rect, &surface().clip_rect)) draft_ = blank_surface(output_size());
        repaint(*draft_, area, shown_);
        SDL_BlitSurface(draft_.get(), &area, &surface(), &area);
    }

    SDL_Window& window_;
    std::vector<stamp> shown_;
    owned_surface draft_;
};

} // namespace

std::unique_ptr<presenter> software_presenter_for(SDL_Window& window) {
    // Left to itself, SDL loads OpenGL to show even a plain surface, which X11 can do without.
    if (SDL_GetCurrentVideoDriver() == std::string_view{"x11"}) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<software_presenter>(window);
}

} // namespace briskamot::back_end

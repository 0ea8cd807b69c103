#include "platform/desktop/window.h"

namespace briskamot::back_end {
namespace {

/// The logical screen, or as much of it as leaves room for a title bar on a smaller desktop.
SDL_Point windowed_size() {
    constexpr int title_bar = 40;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    if (SDL_RectEmpty(&desktop) || (desktop.w >= screen_width && desktop.h >= screen_height))
        return {screen_width, screen_height};
    const SDL_Rect fitting = viewport{{desktop.w, desktop.h - title_bar}}.area();
    return {fitting.w, fitting.h};
}

SDL_Window* open_window(SDL_Point size) {
    return needed_to("open a window", SDL_CreateWindow("BRISKAMOT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       size.x, size.y, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
}

bool wipes_the_window(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

bool is_the_pointer(const draw_command& command) {
    const auto* const drawn = std::get_if<sprite_draw>(&command);
    return drawn && drawn->image == sprite::s_mouse;
}

} // namespace

window::display::display() {
    // Left to choose, SDL would settle for a driver that shows nothing.
    if (SDL_GetPlatform() == std::string_view{"Linux"})
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "BRISKAMOT");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_to("open a display");
}

window::window(std::filesystem::path art_folder, const lettering& fonts)
    : art_folder_{std::move(art_folder)}, fonts_{fonts} {
    // The splash takes about as long as reaching the display, so it is begun first, at the likeliest size.
    studio_.emplace(art_folder_, fonts_, viewport{{screen_width, screen_height}}).sprites().prepare_splash();
    display_.emplace();
    window_.reset(open_window(windowed_size()));
    presenter_ = gpu_presenter_for(*window_);
    if (!presenter_) presenter_ = software_presenter_for(*window_);
    SDL_SetWindowIcon(window_.get(), load_drawing(art_folder_ / "briskamot.svg", 1).get());
    SDL_ShowWindow(window_.get());
}

void window::set_fullscreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    wiped_ = true;
}

frame_input window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) close();
        if (wipes_the_window(event)) wiped_ = true;

        // The pointer moves in the window's own units, which a dense display makes larger than its pixels.
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        input_.read(event, viewport{size});
    }
    return input_.take();
}

void window::show(const draw_list& list) {
    if (const viewport view{presenter_->output_size()}; view != studio_->view()) {
        studio_.emplace(art_folder_, fonts_, view);
        wiped_ = true;
    }
    if (!wiped_ && list == shown_) return;

    presenter_->present(studio_->stamps_for(list), studio_->view().area(), wiped_);
    SDL_ShowCursor(std::ranges::any_of(list, is_the_pointer) ? SDL_DISABLE : SDL_ENABLE);
    studio_->sprites().prepare_the_rest();
    shown_ = list;
    wiped_ = false;
}

} // namespace briskamot::back_end

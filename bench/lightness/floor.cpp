// The floor: a bare window of the game's size, which presents one picture 30 times a second in software.
#include "clocks.h"
#include "platform/geometry.h"

#include <SDL.h>

#include <thread>

using namespace briskamot;

static SDL_Texture* grey_picture(SDL_Renderer* renderer) {
    SDL_Texture* const picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
    SDL_Surface* pixels = nullptr;
    SDL_LockTextureToSurface(picture, nullptr, &pixels);
    SDL_FillRect(pixels, nullptr, 0x808080);
    SDL_UnlockTexture(picture);
    return picture;
}

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("floor", 0, 0, screen_width, screen_height, 0);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* const picture = grey_picture(renderer);

    for (auto due = std::chrono::steady_clock::now(); picture && !SDL_QuitRequested();) {
        print_clocks();
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(due += std::chrono::microseconds{1'000'000 / 30});
    }
}

/*
 * Draws stamps through SDL's renderer, for machines with a real GPU. Each picture is uploaded as a
 * texture when first drawn, and the texture is dropped once nobody holds the picture any more. The
 * last list of stamps is kept, both to skip frames that change nothing and to keep its pictures
 * alive. gpu_presenter_for returns null when it finds no GPU or only an emulated one.
 */
#include "platform/desktop/presenter.h"

#include <SDL_opengl.h>

#include <array>
#include <map>

namespace briskamot::back_end {
namespace {

using owned_renderer = owned<SDL_Renderer, SDL_DestroyRenderer>;
using owned_texture = owned<SDL_Texture, SDL_DestroyTexture>;

/// SDL's ready-made modes are for colours that have yet to be multiplied by their alpha.
SDL_BlendMode blend_mode(bool additive) {
    // Half-transparent white is stored as 128 in all four channels and adds 128 to black; SDL's
    // usual mode would multiply by alpha again and add only 64.
    const SDL_BlendFactor below = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, below,
                                      SDL_BLENDOPERATION_ADD);
}

class gpu_presenter : public presenter {
public:
    explicit gpu_presenter(owned_renderer renderer) : renderer_{std::move(renderer)} {}

    SDL_Point output_size() override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return size;
    }

    void present(std::vector<stamp> stamps, SDL_Rect screen, bool afresh) override {
        if (!afresh && stamps == shown_) return;
        shown_ = std::move(stamps);
        // Must follow the change of shown_: pictures held by the old stamps alone expire just
        // then, and their textures would otherwise linger until the next change.
        std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });

        // Clearing ignores the clip rectangle, so the borders around the screen are wiped as well.
        SDL_RenderClear(renderer_.get());
        SDL_RenderSetClipRect(renderer_.get(), &screen);
        for (const stamp& mark : shown_) draw(mark);
        SDL_RenderPresent(renderer_.get());
    }

private:
    SDL_Texture* texture_of(const std::shared_ptr<const picture>& image) {
        // The key compares owners, not addresses, so a new picture at a freed one's address cannot
        // get the old texture.
        auto& texture = textures_[image];
        if (texture) return texture.get();

        const auto [left, top, width, height] = image->area();
        texture.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        SDL_UpdateTexture(texture.get(), nullptr, image->pixels().data(), width * static_cast<int>(sizeof(pixel)));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture.get();
    }

    void draw(const stamp& mark) {
        SDL_Texture* const texture = texture_of(mark.image);
        const auto alpha = static_cast<Uint8>(mark.alpha * 0xFF / whole);
        // The colours already contain their alpha, so they must fade along with it, or a fading
        // picture would glow.
        SDL_SetTextureColorMod(texture, alpha, alpha, alpha);
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, blend_mode(mark.additive));

        const auto scaled = [&](int length, double from = 0) { return static_cast<float>(from + length * mark.scale); };
        const auto [left, top, width, height] = mark.image->area();
        // For left = -10, a scale of 2 and at.x = 100, the texture starts at 80 and the pivot lies
        // 20 into it, so the picture's origin lands on 100.
        const SDL_FRect place{scaled(left, mark.at.x), scaled(top, mark.at.y), scaled(width), scaled(height)};
        const SDL_FPoint pivot{scaled(-left), scaled(-top)};
        // SDL turns clockwise, hence the minus: positive angles turn the other way.
        SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &place, -mark.angle, &pivot, SDL_FLIP_NONE);
    }

    // Declared before the textures so that it is destroyed after them: destroying a renderer frees
    // its textures too.
    owned_renderer renderer_;
    std::map<std::weak_ptr<const picture>, owned_texture, std::owner_less<>> textures_;
    std::vector<stamp> shown_;
};

/// Told without loading OpenGL, which alone takes more memory than the whole game.
bool may_have_gpu() {
    if (SDL_GetPlatform() != std::string_view{"Linux"}) return true;
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// A virtual or remote display may have no way to the machine's GPU.
bool is_emulated() {
    // Without a current OpenGL context the renderer uses some other interface, and there is no
    // name to judge by.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* const name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

} // namespace

std::unique_ptr<presenter> gpu_presenter_for(SDL_Window& window) {
    if (!may_have_gpu()) return nullptr;
    // Has to come before is_emulated, which looks at the context that this creates.
    owned_renderer renderer{SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)};
    if (!renderer || is_emulated()) return nullptr;
    return std::make_unique<gpu_presenter>(std::move(renderer));
}

} // namespace briskamot::back_end

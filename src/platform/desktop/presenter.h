// The two ways of getting stamps into a window.
#pragma once

#include "platform/desktop/stamp.h"

namespace briskamot::back_end {

class presenter {
public:
    virtual ~presenter() = default;

    /// In pixels.
    virtual SDL_Point output_size() = 0;

    /// Black bars surround `screen`. With `afresh`, nothing of the last frame is taken to be there still.
    virtual void present(std::vector<stamp> stamps, SDL_Rect screen, bool afresh) = 0;
};

/// Null without a real GPU: OpenGL on the processor costs many times what our own drawing does.
std::unique_ptr<presenter> gpu_presenter_for(SDL_Window& window);

std::unique_ptr<presenter> software_presenter_for(SDL_Window& window);

} // namespace briskamot::back_end

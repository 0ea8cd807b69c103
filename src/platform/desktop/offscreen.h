// The game's real fonts and drawing, without a display.
#pragma once

#include "platform/draw_list.h"
#include "platform/services.h"

#include <filesystem>
#include <memory>

namespace briskamot {

/// Both making one and saving throw a std::runtime_error when they fail.
class offscreen {
public:
    offscreen();
    ~offscreen();

    const font_metrics& fonts() const;

    /// The very pixels that a window of the logical screen's size shows without a GPU.
    void save_png(const draw_list& list, const std::filesystem::path& file);

private:
    struct parts;
    std::unique_ptr<parts> parts_;
};

} // namespace briskamot

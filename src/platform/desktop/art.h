// The sprites, rasterised from their drawings at the size of the output.
#pragma once

#include "platform/assets.h"
#include "platform/desktop/picture.h"

#include <future>
#include <map>
#include <memory>
#include <thread>

namespace briskamot::back_end {

class art {
public:
    /// Throws if a drawing is missing, but rasterises none until it is asked for.
    art(const std::filesystem::path& folder, double scale);

    /// Starts on the splash in the background.
    void prepare_splash();

    /// Rasterises everything else in the background, for a backdrop takes the time of several frames.
    void prepare_the_rest();

    /// Frames are counted round and round. The splash and every tint are made anew at each call.
    std::shared_ptr<const picture> picture_of(sprite image, int frame, rgb tint);

private:
    using promised_picture = std::shared_future<std::shared_ptr<const picture>>;

    std::shared_ptr<const picture> untinted(sprite image, int frame);

    std::filesystem::path splash_; ///< Large and seen once, so not worth keeping.
    double scale_;
    std::future<std::shared_ptr<const picture>> early_splash_;
    std::map<sprite, std::vector<promised_picture>> frames_;
    promised_picture gloss_;
    std::jthread preparer_;
};

/// Rasterises an SVG file.
owned_surface load_drawing(const std::filesystem::path& file, double scale);

} // namespace briskamot::back_end

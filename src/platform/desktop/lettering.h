// The game's fonts: measuring text for the layout, and drawing it, wrapped and outlined, at any size.
#pragma once

#include "platform/desktop/mapped_file.h"
#include "platform/desktop/picture.h"
#include "platform/draw_list.h"
#include "platform/services.h"

#include <SDL_ttf.h>

namespace briskamot::back_end {

/// One font file, which takes whatever size it is asked for.
class typeface {
public:
    explicit typeface(const std::filesystem::path& file);
    ~typeface();

    /// The width and height of the em, in pixels.
    TTF_Font* sized(point em) const;

private:
    mapped_file bytes_; ///< Read as a file, a font costs dozens of system calls for each glyph.
    owned<TTF_Font, TTF_CloseFont> font_;
    mutable point em_;
};

class lettering : public font_metrics {
public:
    explicit lettering(const std::filesystem::path& folder);

    int line_width(font face, std::string_view text) const override;

    /// The picture's origin is the text's anchor. Lines break as on the logical screen, whatever the scale.
    picture draw(std::string_view text, const text_style& style, double scale) const;

private:
    TTF_Font* sized(font face, point stretch) const;
    picture draw_line(const std::string& text, const text_style& style, int top, double scale) const;

    typeface extra_bold_;
    typeface black_;
};

} // namespace briskamot::back_end

/*
 * Measures and draws text with two font files, one of them for the heavier faces. draw wraps the
 * text by its logical widths, renders each line in white at the output's scale, and has outlined
 * join the lines and colour them. Each typeface holds a single font that is resized on demand, so
 * a pointer from sized keeps its size only until the next call on the same typeface.
 */
#include "platform/desktop/lettering.h"

#include "platform/text.h"

namespace briskamot::back_end {
namespace {

// In characters. The game's own texts are well within both; one from outside may be endless.
constexpr std::size_t longest_text = 800;
constexpr std::size_t longest_line = 160;

bool is_black(font face) {
    return face == font::font_default_big || face == font::font_letter || face == font::font_letter_score ||
           face == font::font_counter;
}

int anchor_in(int width, alignment align) {
    return align == alignment::left ? 0 : align == alignment::centre ? width / 2 : width;
}

picture outlined(const std::vector<picture>& lines, rgb ink, int reach) {
    SDL_Rect area{};
    for (const picture& line : lines) area = joined(area, line.area());

    picture text{grown(area, reach)};
    // All the outlines go down before any ink, or the outline of one line could cover the letters
    // of its neighbour.
    if (reach > 0)
        for (const SDL_Point shift : {SDL_Point{-reach, -reach}, {reach, reach}, {-reach, reach}, {reach, -reach}})
            for (const picture& line : lines) text.lay(line, shift, colour::black);
    for (const picture& line : lines) text.lay(line, {}, ink);
    return text;
}

} // namespace

typeface::typeface(const std::filesystem::path& file) : bytes_{file} {
    // The library counts its starts, so each typeface can start it and quit it for itself.
    if (TTF_Init() != 0) fail_to("start the font library");
    // The font goes on reading from this memory while it is open, so bytes_ is declared before
    // font_ and outlives it.
    SDL_RWops* const source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    font_.reset(needed_to("load " + file.string(), TTF_OpenFontRW(source, SDL_TRUE, 1)));
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

typeface::~typeface() {
    // The font must be closed before the library quits; left to the member's own destructor, it
    // would be closed after.
    font_.reset();
    TTF_Quit();
}

TTF_Font* typeface::sized(point em) const {
    // Sizes come in whole points only, but one point can be given any number of dots, on each axis.
    constexpr int points_per_inch = 72;
    // An em of 30 pixels becomes one point at 2160 dots per inch, and 2160 / 72 = 30.
    const SDL_Point dots = rounded(em * points_per_inch);
    if (em != em_) TTF_SetFontSizeDPI(font_.get(), 1, std::max(dots.x, points_per_inch), dots.y);
    em_ = em;
    return font_.get();
}

lettering::lettering(const std::filesystem::path& folder)
    : extra_bold_{folder / "Mplus2-ExtraBold.otf"}, black_{folder / "Mplus2-Black.otf"} {}

int lettering::line_width(font face, std::string_view text) const {
    int width = 0;
    TTF_SizeUTF8(sized(face, {1, 1}), printable(text, longest_text).c_str(), &width, nullptr);
    return width;
}

picture lettering::draw(std::string_view text, const text_style& style, double scale) const {
    const std::string shown = printable(text, longest_text);
    std::vector<picture> lines;
    int top = -measures_of(style.face).rise;
    for (const std::string_view line : wrap_text(*this, shown, style)) {
        if (top < screen_height) lines.push_back(draw_line(printable(line, longest_line), style, top, scale));
        top += style.separation;
    }
    // A thin outline stays visible at a small scale: 2 at a scale of 0.2 rounds to 0, but is drawn
    // 1 pixel wide.
    return outlined(lines, style.colour, style.outline > 0 ? std::max(1, rounded(style.outline * scale)) : 0);
}

TTF_Font* lettering::sized(font face, point stretch) const {
    return (is_black(face) ? black_ : extra_bold_).sized(stretch * measures_of(face).size);
}

picture lettering::draw_line(const std::string& text, const text_style& style, int top, double scale) const {
    const double squeeze = std::min(1.0, style.width / std::max<double>(1, line_width(style.face, text)));
    TTF_Font* const face = sized(style.face, {scale * squeeze, scale});
    const owned_surface line{TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})};
    if (!line) return picture{};
    return picture{*line, {anchor_in(line->w, style.align), -rounded(top * scale)}};
}

} // namespace briskamot::back_end

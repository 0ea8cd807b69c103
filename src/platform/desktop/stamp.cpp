/*
 * Presses a picture onto a surface: moved, scaled, turned, faded or added as light. A stamp on
 * whole pixels with neither scale nor turn is taken over row by row; others go through
 * smooth_reader, which finds for each output pixel its place in the picture. Both ways keep to the
 * clip. bounds() has to hold whatever press() draws, because repainting relies on it.
 */
#include "platform/desktop/stamp.h"

#include <array>
#include <bit>
#include <complex>
#include <cstring>
#include <numbers>
#include <numeric>

namespace briskamot::back_end {
namespace {

/// Multiplying by a complex number scales and turns. The screen's y points down, hence the sign.
std::complex<double> spin_of(const stamp& mark) {
    // Scale 2 and angle 90 give -2i, which takes (1, 0) to (0, -2), up the screen: positive angles
    // turn anticlockwise.
    return std::polar(mark.scale, -mark.angle * std::numbers::pi / 180);
}

bool is_on_the_grid(const stamp& mark) {
    return mark.scale == 1 && mark.angle == 0 && mark.at == point{std::round(mark.at.x), std::round(mark.at.y)};
}

// Two pixels side by side in one vector register: turning the tiles is most of what a busy frame costs.
using channels [[gnu::vector_size(16)]] = std::uint16_t;
using packed_channels [[gnu::vector_size(8)]] = std::uint8_t;

// Reads 8 bytes, so the pixel to the right of `left` must exist too.
channels pair_at(const pixel* left) {
    packed_channels pair;
    std::memcpy(&pair, left, sizeof pair);
    return __builtin_convertvector(pair, channels);
}

pixel first_of(channels pair) {
    return std::bit_cast<std::array<pixel, 2>>(__builtin_convertvector(pair, packed_channels))[0];
}

channels mix(channels from, channels to, std::uint16_t share) {
    // The difference may wrap at 16 bits, but the sum comes out right, for it lies between 0 and
    // 65280. From 200 to 100 with a share of 128: 51200 - 12800 = 38400, and >> 8 gives 150.
    return ((from << 8) + (to - from) * share) >> 8;
}

/// Reads a picture along any line, each time mixing the four nearest pixels. Places are in 65536ths of a pixel, and
/// unsigned, so that those before the picture wrap round to far beyond it.
class smooth_reader {
public:
    // Pixels are sampled at their centres: with the half taken off, place 0.5 falls exactly on
    // pixel 0.
    smooth_reader(const picture& image, std::complex<double> start, std::complex<double> step)
        : pixels_{image.pixels().data()},
          width_(image.area().w),
          height_(image.area().h),
          x_{fixed(start.real() - image.area().x - 0.5)},
          y_{fixed(start.imag() - image.area().y - 0.5)},
          step_x_{fixed(step.real())},
          step_y_{fixed(step.imag())} {}

    void skip(int steps) {
        x_ += steps * step_x_;
        y_ += steps * step_y_;
    }

    pixel operator()() {
        const std::uint64_t x = x_;
        const std::uint64_t y = y_;
        skip(1);
        // A place needs a neighbour to its right and one below it: in a width of 10, x >> 16 may
        // be 8 at most. Elsewhere the picture reads as clear.
        if ((x >> 16) + 1 >= width_ || (y >> 16) + 1 >= height_) return 0;

        const pixel* const upper = pixels_ + (y >> 16) * width_ + (x >> 16);
        const channels both = mix(pair_at(upper), pair_at(upper + width_), y >> 8 & 0xFF);
        // The shuffle puts the right pixel in both halves, so the first half mixes left with
        // right. At x = 3.25 the share is 64.
        return first_of(mix(both, __builtin_shufflevector(both, both, 4, 5, 6, 7, 4, 5, 6, 7), x >> 8 & 0xFF));
    }

private:
    static std::uint64_t fixed(double value) { return std::llround(value * 0x10000); }

    const pixel* pixels_;
    std::uint64_t width_, height_;
    std::uint64_t x_, y_;
    std::uint64_t step_x_, step_y_;
};

bool is_opaque(std::span<const pixel> row) {
    // Starting from 0xFF000000 masks the colours out, and the alpha stays whole only if every
    // pixel's is 0xFF.
    return std::reduce(row.begin(), row.end(), opaque(colour::black), std::bit_and{}) == opaque(colour::black);
}

void blend(std::span<pixel> row, auto read, weight alpha, bool additive) {
    // Each read() moves on by one pixel, so it must run exactly once per pixel, clear ones
    // included.
    for (pixel& below : row) {
        const pixel top = alpha == whole ? read() : faded(read(), alpha);
        if (additive)
            below = added(top, below);
        else if (top >= opaque(colour::black))
            below = top;
        else if (top != 0)
            below = over(top, below);
    }
}

void press_straight(const stamp& mark, SDL_Surface& target, SDL_Rect clip) {
    const SDL_Point place = rounded(mark.at);
    const SDL_Rect part = overlap(moved(mark.image->area(), place), clip);
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto row = row_of(target, y).subspan(part.x, part.w);
        const std::span source{&mark.image->at(part.x - place.x, y - place.y), row.size()};
        const auto reader = [next = source.begin()]() mutable { return *next++; };
        if (mark.alpha == whole && !mark.additive && is_opaque(source))
            std::ranges::copy(source, row.begin());
        else
            blend(row, reader, mark.alpha, mark.additive);
    }
}

/// Each row is counted from the stamp's own edge, so that no pixel depends on the clip.
void press_smoothly(const stamp& mark, SDL_Surface& target, SDL_Rect clip) {
    const SDL_Rect covered = mark.bounds();
    const SDL_Rect part = overlap(covered, clip);
    // Leads from the output back to the picture: at scale 2 the step is 0.5. The scale must not be
    // 0 here.
    const auto step = 1.0 / spin_of(mark);
    for (int y = part.y; y < part.y + part.h; ++y) {
        smooth_reader reader{*mark.image, std::complex{covered.x + 0.5 - mark.at.x, y + 0.5 - mark.at.y} * step, step};
        reader.skip(part.x - covered.x);
        blend(row_of(target, y).subspan(part.x, part.w), reader, mark.alpha, mark.additive);
    }
}

} // namespace

SDL_Rect stamp::bounds() const {
    const auto [left, top, width, height] = image->area();
    const auto spin = spin_of(*this);
    SDL_Rect around{};
    for (const int x : {left, left + width})
        for (const int y : {top, top + height}) {
            // A bare corner has no width, and joined() would ignore it. Grown by 1 it counts, with
            // room for rounding: (10, 20) becomes {9, 19, 2, 2}.
            const auto corner = std::complex<double>(x, y) * spin;
            around = joined(around, grown({rounded(at.x + corner.real()), rounded(at.y + corner.imag())}, 1));
        }
    return around;
}

void stamp::press(SDL_Surface& target, SDL_Rect clip) const {
    (is_on_the_grid(*this) ? press_straight : press_smoothly)(*this, target, clip);
}

} // namespace briskamot::back_end

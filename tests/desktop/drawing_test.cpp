/*
 * Draws commands into memory through a studio and checks the pixels, with no window. A studio
 * turns a draw_list into stamps for one output size, repaint puts those stamps on a surface, and
 * extent maps the lit pixels back to logical coordinates, so that expectations hold at different
 * sizes. The later tests compare partial repaints with full ones, watch how long a studio holds
 * its pictures, and read back a saved PNG.
 */
#include "platform/desktop/offscreen.h"
#include "platform/desktop/repaint.h"
#include "platform/desktop/studio.h"
#include "platform/random.h"

#include "rig/scratch_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace briskamot::back_end {
namespace {

using namespace std::string_literals;

class drawing : public testing::Test {
protected:
    studio studio_for(SDL_Point output) { return {assets_folder() / "art", fonts, viewport{output}}; }

    static owned_surface painted(studio& pictures, const draw_list& list) {
        const SDL_Rect screen = pictures.view().area();
        // The surface includes the bars to the left of and above the screen area, because stamps
        // and repaint use output coordinates that start at the corner of the output.
        owned_surface surface = blank_surface({screen.x + screen.w, screen.y + screen.h});
        repaint(*surface, screen, pictures.stamps_for(list));
        return surface;
    }

    /// The part of the logical screen that a command lights up.
    static rect extent(studio& pictures, const draw_command& command) {
        const owned_surface surface = painted(pictures, {command});
        SDL_Rect lit{};
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; const pixel value : row_of(*surface, y)) {
                // The mask drops alpha, so black counts as unlit however opaque it is, and a black
                // outline adds nothing to the extent.
                if (value & 0xFFFFFF) lit = joined(lit, {x, y, 1, 1});
                ++x;
            }
        const point first = pictures.view().to_logical(point(lit.x, lit.y));
        // The lit area's right and bottom edges are exclusive: a single lit pixel at 10 gives the
        // edges 10 and 11.
        const point last = pictures.view().to_logical(point(lit.x + lit.w, lit.y + lit.h));
        return {first.x, first.y, last.x, last.y};
    }

    // Must stay above plain: members are initialised in the order of declaration, and studio_for
    // passes fonts on.
    lettering fonts{assets_folder() / "fonts"};
    studio plain = studio_for({screen_width, screen_height});
};

void expect_near(rect actual, rect expected, double slack) {
    for (const auto edge : {&rect::left, &rect::top, &rect::right, &rect::bottom})
        EXPECT_NEAR(actual.*edge, expected.*edge, slack);
}

TEST_F(drawing, every_sprite_has_a_picture) {
    studio small = studio_for({320, 192});
    for (int number = 0; number <= static_cast<int>(sprite::s_mouse); ++number)
        for (int frame = 0; frame < 3; ++frame) {
            const auto stamps = small.stamps_for({sprite_draw{static_cast<sprite>(number), frame}});
            // A picture has a clear border on both sides, so a width above two borders proves that
            // something lies between them. The call to at(0) throws if the sprite gave no stamp.
            EXPECT_GT(stamps.at(0).image->area().w, 2 * clear_border) << number;
        }
}

TEST_F(drawing, a_sprite_is_placed_scaled_and_turned_about_its_origin) {
    // Here the lit part runs from 16 to 600 to the right of the origin, and 48 above and below it.
    // At half scale and 270 degrees, right becomes down: 124 + 8 = 132 to 124 + 300 = 424, and 768
    // - 24 = 744 to 768 + 24 = 792.
    expect_near(extent(plain, sprite_draw{.image = sprite::s_helper, .at = {604, 384}}), {620, 336, 1204, 432}, 0);
    expect_near(extent(plain, sprite_draw{.image = sprite::s_helper, .at = {768, 124}, .scale = 0.5, .angle = 270}),
                {744, 132, 792, 424}, 1);
}

TEST_F(drawing, text_covers_the_same_place_at_any_size_of_output) {
    const text_draw text{"Échangez deux lettres pour former des mots de trois à six lettres !",
                         {640, 300},
                         {.align = alignment::centre, .separation = 28, .width = 300}};
    const rect expected = extent(plain, text);
    EXPECT_NEAR(expected.centre().x, 640, 2);
    EXPECT_NEAR(expected.height(), 3 * 28, 8);
    // One output is narrower than the screen's shape and the other wider, so both the scale and
    // the place of the bars differ from those of plain.
    for (const SDL_Point output : {SDL_Point{800, 600}, {1920, 1080}}) {
        studio other = studio_for(output);
        expect_near(extent(other, text), expected, 3);
    }
}

TEST_F(drawing, no_text_spills_out_of_its_width) {
    std::string endless_words;
    while (endless_words.size() < 100'000) endless_words += "word ";
    // The samples are words too long to break, bytes that are not UTF-8, a leading zero byte,
    // mixed scripts with a truncated sequence, and a very long text with spaces. The s suffix
    // keeps what follows the zero byte.
    for (const std::string& text : {std::string(14, 'W'), std::string(100'000, 'W'), std::string(500, '\xFF'),
                                    "\0a\nשלום\xE2\x82 😀 and so on and on"s, endless_words})
        for (const bool wrap : {false, true}) {
            const rect lit = extent(plain, text_draw{text, {500, 10}, {.width = 236, .wrap = wrap}});
            EXPECT_GE(lit.left, 499) << text.substr(0, 20);
            EXPECT_LE(lit.right, 500 + 236 + 2) << text.substr(0, 20);
        }
}

TEST_F(drawing, an_empty_text_shows_nothing_even_when_turned) {
    // With nothing lit, extent maps an empty area at the corner of plain, which gives a rect of
    // zeros.
    EXPECT_EQ(extent(plain, text_draw{.at = screen_centre, .style = {.outline = 0}, .angle = 5}), rect{});
}

TEST_F(drawing, repainting_what_changed_gives_the_same_pixels_as_painting_afresh) {
    studio pictures = studio_for({400, 192});
    // The fixed seed repeats the same scenes in each run, so a reported frame number can be
    // reached again.
    random_generator random{1};
    const auto anything = [&]() -> draw_command {
        // Quarter steps in x become sixteenths of a pixel at this output's scale of 0.25. The
        // ranges, -50 to 1325 and -50 to 820, reach past the edges of the screen.
        const point at{random.between(-200, 5300) / 4.0, random.between(-50, 820) * 1.0};
        const double scale = random.between(0, 1) ? 1 : random.real(0, 2);
        const double angle = random.between(0, 1) ? 0 : random.real(0, 360);
        switch (random.between(0, 3)) {
        case 0: return box_draw{rect::around(at, random.real(0, 500), 200), 15, colour::purple, 3, true};
        case 1: return text_draw{"Briskamot", at, {}, scale, angle, random.real(0, 1)};
        case 2: return sprite_draw{sprite::s_star, 0, at, scale, angle, colour::yellow, 0.5, true};
        default: return sprite_draw{sprite::s_item_letter, 0, at, scale, angle, colour::cyan};
        }
    };

    draw_list list;
    std::generate_n(std::back_inserter(list), 30, anything);
    const owned_surface kept = painted(pictures, list);
    for (int frame = 0; frame < 150; ++frame) {
        const auto before = pictures.stamps_for(list);
        list[random.between(0, 29)] = anything();
        // Swapping alters only which command covers the other, a change that must be repainted
        // even though both pictures stay the same.
        std::swap(list[random.between(0, 29)], list[random.between(0, 29)]);
        const auto after = pictures.stamps_for(list);
        // The surface carries over from frame to frame, so an area left out here stays wrong until
        // something else repaints it.
        for (const SDL_Rect area : changed_areas(before, after, pictures.view().area())) repaint(*kept, area, after);

        const owned_surface fresh = painted(pictures, list);
        ASSERT_EQ(SDL_memcmp(kept->pixels, fresh->pixels, kept->pitch * kept->h), 0) << frame;
        // Asking again for an unchanged list must yield equal stamps, or a still scene would be
        // repainted each frame.
        ASSERT_TRUE(changed_areas(after, pictures.stamps_for(list), pictures.view().area()).empty());
    }
}

TEST_F(drawing, pictures_are_kept_while_shown_and_let_go_in_time) {
    const auto box = [](double height) { return box_draw{{0, 0, 600, height}}; };
    const auto shown = plain.stamps_for({box(100)});
    // The temporary stamps die at the end of this statement, so from then on the picture lives
    // only as long as the studio holds it. The 28 other heights below must push it out.
    const std::weak_ptr gone = plain.stamps_for({box(101)}).front().image;
    for (int height = 102; height < 130; ++height) plain.stamps_for({box(height)});
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(plain.stamps_for({box(100)}), shown);
}

TEST(offscreen, saves_a_dialog_in_its_own_colours) {
    const scratch_folder folder;
    const auto file = folder.path / "dialog.png";
    const sprite_draw star{.image = sprite::s_star, .at = {400, 300}, .tint = colour::red, .additive = true};
    offscreen{}.save_png(
        {box_draw{screen_area, 0, colour::white, 0}, box_draw{{300, 200, 700, 400}, 15, colour::purple, 3, true}, star},
        file);

    const owned_surface loaded{IMG_Load(file.c_str())};
    const owned_surface saved{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    const auto row = row_of(*saved, 300);
    EXPECT_EQ(row[100], opaque(colour::white));
    EXPECT_EQ(row[298], opaque(colour::black));
    EXPECT_EQ(row[500], opaque(colour::purple));
    // Additive red lifts the purple's red to the cap of 255 and leaves its green at 0 and its blue
    // at 128. The samples at 298 and 702 fall on the outline, just outside the box's edges at 300
    // and 700.
    EXPECT_EQ(row[400], opaque({255, 0, 128}));
    EXPECT_EQ(row[702], opaque(colour::black));
}

} // namespace
} // namespace briskamot::back_end

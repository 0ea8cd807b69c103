/*
 * Makes stamps from a draw list, reusing pictures made before. A sprite or text command is split
 * in two: its look, which is the key into kept_, and its place, scale, angle and alpha, which go
 * into the stamp alone; a box becomes a row of slices, each with a look of its own. Stamps share
 * ownership of their pictures, so make_room(), run at the start of each list, can tell from the
 * use count which are idle.
 */
#include "platform/desktop/studio.h"

namespace briskamot::back_end {
namespace {

// The frame is left out, so frames of one image and tint share a hash and are told apart by
// comparison.
std::size_t hash_of(const sprite_draw& look) {
    return opaque(look.tint) + static_cast<std::size_t>(look.image);
}

std::size_t hash_of(const text_draw& look) {
    return opaque(look.style.colour) + std::hash<std::string>{}(look.text);
}

std::size_t hash_of(const box_slice& look) {
    return std::hash<double>{}(look.box.area.height());
}

// Dropping tiny scales also keeps a scale of 0 away from press(), which divides by it.
bool is_invisible(const stamp& mark) {
    constexpr double smallest_scale = 0.01;
    return mark.alpha == 0 || mark.scale < smallest_scale;
}

point on_whole_pixels(point at) {
    return {std::round(at.x), std::round(at.y)};
}

} // namespace

std::size_t studio::look_hash::operator()(const look& any) const {
    return std::visit([](const auto& kind) { return hash_of(kind); }, any);
}

studio::studio(const std::filesystem::path& art_folder, const lettering& fonts, viewport view)
    : fonts_{fonts}, view_{view}, art_{art_folder, view.scale()} {}

std::vector<stamp> studio::stamps_for(const draw_list& list) {
    make_room();
    std::vector<stamp> stamps;
    for (const draw_command& command : list) std::visit([&](const auto& kind) { add(stamps, kind); }, command);
    std::erase_if(stamps, is_invisible);
    return stamps;
}

void studio::add(std::vector<stamp>& stamps, const sprite_draw& command) {
    const auto& [image, frame, at, scale, angle, tint, alpha, additive] = command;
    // Whatever is not named keeps its default, so a sprite that moves or fades finds the same
    // picture again.
    const sprite_draw wanted{.image = image, .frame = frame, .tint = tint};
    stamps.push_back({picture_of(wanted), place(at), scale, angle, weight_of(alpha), additive});
}

void studio::add(std::vector<stamp>& stamps, const text_draw& command) {
    const auto& [text, at, style, scale, angle, alpha] = command;
    stamps.push_back({picture_of(text_draw{.text = text, .style = style}), place(at), scale, angle, weight_of(alpha)});
}

void studio::add(std::vector<stamp>& stamps, const box_draw& command) {
    const auto slices = slices_of(command, view_.scale());
    // The corner is rounded once, and each slice then starts where the one before it ended. There
    // must be at least one slice, for front() is read.
    point at = on_whole_pixels(view_.to_output({command.area.left, command.area.top}));
    at.x += slices.front().left;
    for (const box_slice& slice : slices) {
        stamps.push_back({picture_of(slice), at});
        at.x += slice.width;
    }
}

/// What the layout placed is put on whole pixels, to be sharp. What floats between them is left there, to glide.
point studio::place(point at) const {
    // Multiples of 0.5 in both directions count as laid out: (12.5, 40) is rounded, (12.3, 40) is
    // not.
    const bool laid_out = std::fmod(at.x, 0.5) == 0 && std::fmod(at.y, 0.5) == 0;
    return laid_out ? on_whole_pixels(view_.to_output(at)) : view_.to_output(at);
}

std::shared_ptr<const picture> studio::picture_of(const look& wanted) {
    if (const auto found = kept_.find(wanted); found != kept_.end()) return found->second;
    // The picture is made before the entry is inserted, so a make() that throws leaves no null
    // picture behind.
    return kept_[wanted] = std::visit([&](const auto& kind) { return make(kind); }, wanted);
}

std::shared_ptr<const picture> studio::make(const sprite_draw& wanted) {
    return art_.picture_of(wanted.image, wanted.frame, wanted.tint);
}

std::shared_ptr<const picture> studio::make(const text_draw& wanted) const {
    return std::make_shared<picture>(fonts_.draw(wanted.text, wanted.style, view_.scale()));
}

std::shared_ptr<const picture> studio::make(const box_slice& wanted) const {
    return std::make_shared<picture>(draw_slice(wanted, view_.scale()));
}

/// The pictures that no stamp is using all go once they would fill a quarter of the screen.
void studio::make_room() {
    // A count of 1 means that kept_ is the sole owner; a picture in a stamp that still exists has
    // more.
    const auto is_idle = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::size_t idle_pixels = 0;
    for (const auto& entry : kept_) idle_pixels += is_idle(entry) ? entry.second->pixels().size() : 0;
    // For a view of 1280 by 720 the limit is 230400 pixels.
    if (idle_pixels > static_cast<std::size_t>(view_.area().w * view_.area().h) / 4) std::erase_if(kept_, is_idle);
}

} // namespace briskamot::back_end

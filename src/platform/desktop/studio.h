// Turns a draw list into stamps for one size of output. Each tint, text and box is made once, and kept for a while.
#pragma once

#include "platform/desktop/art.h"
#include "platform/desktop/boxes.h"
#include "platform/desktop/lettering.h"
#include "platform/desktop/stamp.h"
#include "platform/desktop/viewport.h"

#include <unordered_map>

namespace briskamot::back_end {

class studio {
public:
    studio(const std::filesystem::path& art_folder, const lettering& fonts, viewport view);

    const viewport& view() const { return view_; }
    art& sprites() { return art_; }

    std::vector<stamp> stamps_for(const draw_list& list);

private:
    /// What a picture depends on: a command without its place, scale, angle and alpha.
    using look = std::variant<sprite_draw, text_draw, box_slice>;

    struct look_hash {
        std::size_t operator()(const look& any) const;
    };

    void add(std::vector<stamp>& stamps, const sprite_draw& command);
    void add(std::vector<stamp>& stamps, const text_draw& command);
    void add(std::vector<stamp>& stamps, const box_draw& command);
    point place(point at) const;

    std::shared_ptr<const picture> picture_of(const look& wanted);
    std::shared_ptr<const picture> make(const sprite_draw& wanted);
    std::shared_ptr<const picture> make(const text_draw& wanted) const;
    std::shared_ptr<const picture> make(const box_slice& wanted) const;
    void make_room();

    const lettering& fonts_;
    viewport view_;
    art art_;
    std::unordered_map<look, std::shared_ptr<const picture>, look_hash> kept_;
};

} // namespace briskamot::back_end

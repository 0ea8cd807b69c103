// The rounded box of a dialog or a pop-up, in upright slices: whole, it would take as much memory as a backdrop.
#pragma once

#include "platform/desktop/picture.h"
#include "platform/draw_list.h"

namespace briskamot::back_end {

/// Some columns of a box, in pixels of the output from the box's left edge.
struct box_slice {
    box_draw box; ///< Its top-left corner is at (0, 0), so that it looks the same wherever it stands.
    int left = 0;
    int width = 0;

    bool operator==(const box_slice&) const = default;
};

/// From left to right, each slice to stand against the last. Between the corners one slice is repeated.
std::vector<box_slice> slices_of(box_draw box, double scale);

/// The picture's origin is on its left side, level with the top of the box.
picture draw_slice(const box_slice& slice, double scale);

} // namespace briskamot::back_end

// UTF-8 text: making it safe to show, and breaking it into lines.
#pragma once

#include "platform/draw_list.h"
#include "platform/services.h"

#include <string>
#include <string_view>
#include <vector>

namespace briskamot {

/// A malformed byte becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// Well-formed, without control characters, and cut with an ellipsis if it has more than `most` characters.
std::string printable(std::string_view text, std::size_t most);

/// The measures of a font, in logical pixels.
struct font_measures {
    int size;
    int line_box; ///< The height of one line.
    int rise;     ///< How far above its given place a text is drawn.
};

font_measures measures_of(font face);

/// Breaks between words, so only a line of a single word can be wider than the style allows.
std::vector<std::string_view> wrap_text(const font_metrics& fonts, std::string_view text, const text_style& style);

int text_height(const font_metrics& fonts, std::string_view text, const text_style& style);

} // namespace briskamot

/*
 * Lays out an on-screen keyboard and edits one line of text from both its drawn keys and the
 * physical ones. Both routes end in `append` or `erase`, which keep the length limit, choose the
 * sound and tell the dialog's buttons whether the text is long enough. The text is held as decoded
 * characters, so lengths count characters and not UTF-8 bytes. Capitals last for one character,
 * whichever route it came by.
 */
#include "ui/keyboard.h"

#include "platform/text.h"
#include "ui/dialog_button.h"
#include "ui/outlined_text.h"

#include <array>

namespace briskamot {
namespace {

constexpr double key_height = 64;
constexpr double row_pitch = 70;
// A rule with exactly this maximum length is treated as an e-mail entry, which is what lets a dot
// or an at sign be typed.
constexpr std::size_t e_mail_length = 25;

struct key_row {
    std::string_view letters;
    double left;
    obj_key::kind type = obj_key::kind::character;
};

using letter_rows = std::array<key_row, 3>;
constexpr letter_rows qwerty_rows{{{"qwertyuiop", 144}, {"asdfghjkl", 192}, {"zxcvbnm", 288}}};
constexpr letter_rows azerty_rows{{{"azertyuiop", 144}, {"qsdfghjklm", 144}, {"wxcvbn", 336}}};
constexpr key_row digits{"1234567890", 144};
constexpr key_row digits_and_signs{"1234567890@.-_", 64, obj_key::kind::small_character};

rect key_area(double left, double top, double width) {
    return {left, top, left + width, top + key_height};
}

void add_row(std::vector<obj_key>& keys, const key_row& row, double top) {
    // The pitch includes a gap of 4: ordinary keys are 92 wide and 96 apart, so in a row that
    // starts at 144 the second key starts at 240.
    const double pitch = row.type == obj_key::kind::small_character ? 80 : 96;
    for (int place = 0; const char letter : row.letters)
        keys.push_back({row.type, key_area(row.left + pitch * place++, top, pitch - 4), letter});
}

} // namespace

std::vector<obj_key> build_keys(keyboard_layout layout, bool azerty) {
    const bool for_name = layout == keyboard_layout::name;
    double top = screen_centre.y - (for_name ? 35 : 0);
    std::vector<obj_key> keys;
    add_row(keys, for_name ? digits : digits_and_signs, top);
    // `top` moves down before each row is added, so after the loop it is still that of the last
    // letter row, which the two keys below share. Caps lock ends at 284, just before the z at 288,
    // and erase starts at 960, just after the m ends at 956.
    for (const key_row& row : azerty ? azerty_rows : qwerty_rows) add_row(keys, row, top += row_pitch);
    keys.push_back({obj_key::kind::capslock, key_area(144, top, 140)});
    keys.push_back({obj_key::kind::erase, key_area(960, top, 140)});
    return keys;
}

obj_keyboard::obj_keyboard(ui_context& context, point at, const keyboard_rule& rule, std::string_view preset)
    : instance{context.scene, at, layer::dialogs},
      ui{context},
      rule_{rule},
      keys_{build_keys(rule.v_type, context.account().language_current() == language_code::fr)},
      typed_{decode_utf8(preset)} {}

std::string obj_keyboard::v_string() const {
    return encode_utf8(typed_);
}

bool obj_keyboard::length_is_valid() const {
    return typed_.size() >= rule_.v_min_length && typed_.size() <= rule_.v_max_length;
}

void obj_keyboard::close_keyboard() {
    enable_buttons(scene());
    destroy();
}

const obj_key* obj_keyboard::key_at(point at) const {
    const auto found = std::ranges::find_if(keys_, [&](const obj_key& each) { return each.area.contains(at); });
    return found == keys_.end() ? nullptr : &*found;
}

char obj_keyboard::current_key(const obj_key& key) const {
    // Digits and signs have no capital here and pass through unchanged.
    const bool raised = capsLock && key.letter >= 'a' && key.letter <= 'z';
    return raised ? static_cast<char>(key.letter - 'a' + 'A') : key.letter;
}

void obj_keyboard::on_release() {
    const obj_key& key = *key_at(scene().pointer().at);
    if (key.type == obj_key::kind::erase) return erase();
    if (key.type != obj_key::kind::capslock) return append(static_cast<char32_t>(current_key(key)));
    capsLock = !capsLock;
    ui.sounds.launch_sound(sound_id::pick);
}

void obj_keyboard::on_key(const key_event& event) {
    // Modifiers are ignored without a sound, or holding Shift for a capital would be answered with
    // a refusal.
    if (event.released || event.which == key::modifier) return;
    if (event.which == key::backspace || event.which == key::delete_forward) return erase();
    if (event.which == key::character && accepts(event.typed)) return append(event.typed);
    refuse();
}

bool obj_keyboard::accepts(char32_t typed) const {
    const auto within = [&](char32_t first, char32_t last) { return typed >= first && typed <= last; };
    if (typed == '.' || typed == '@') return rule_.v_max_length == e_mail_length;
    // Letters are limited to unaccented ones, so a typed é is refused.
    return within('0', '9') || within('a', 'z') || within('A', 'Z');
}

void obj_keyboard::append(char32_t character) {
    // The limit is tested before adding, so a full text stays as it is and caps lock keeps its
    // state.
    if (typed_.size() >= rule_.v_max_length) return refuse();
    typed_ += character;
    // Caps lock acts as a single shift: caps lock, c, a gives Ca.
    capsLock = false;
    ui.sounds.launch_sound(sound_id::click);
    if (typed_.size() >= rule_.v_min_length) tell_validators(true);
}

void obj_keyboard::erase() {
    ui.sounds.launch_sound(typed_.empty() ? sound_id::refusal : sound_id::pick);
    if (!typed_.empty()) typed_.pop_back();
    // With a minimum of 3, going from three characters to two disables validation. Erasing from an
    // empty text repeats the message, which does no more than disable again.
    if (typed_.size() < rule_.v_min_length) tell_validators(false);
}

// Goes to all dialog buttons in the scene; each decides by its own code whether the message
// concerns it.
void obj_keyboard::tell_validators(bool allowed) {
    for (o_but_panel* button : scene().all<o_but_panel>()) button->set_validation(allowed);
}

void obj_keyboard::draw(draw_list& list) const {
    constexpr rgb field_colour{42, 15, 69};
    constexpr text_style typed_style{.face = font::font_default_big,
                                     .colour = colour::yellow,
                                     .align = alignment::centre,
                                     .width = 920,
                                     .wrap = false};
    const point top = position - point{0, rule_.v_type == keyboard_layout::name ? 100.0 : 136.0};
    list.push_back(box_draw{.area = rect::around(top + point{0, 29}, 956, 76), .fill = field_colour});
    draw_outlined_text(list, {v_string(), top, typed_style});
    for (const obj_key& each : keys_) draw_key(list, each);
}

void obj_keyboard::draw_key(draw_list& list, const obj_key& key) const {
    const point centre = key.area.centre();
    const auto put = [&](sprite image, int frame) { list.push_back(sprite_draw{image, frame, centre}); };
    if (key.type == obj_key::kind::capslock) {
        // The flag serves as the frame number: 0 at rest, 1 while capitals are on.
        put(sprite::spr_capslock, capsLock);
        put(sprite::spr_capslock_icon, capsLock);
    } else if (key.type == obj_key::kind::erase) {
        put(sprite::spr_delete, 0);
        put(sprite::spr_delete_icon, 0);
    } else {
        put(key.type == obj_key::kind::character ? sprite::spr_key : sprite::spr_key_small, 0);
        // Shows the character that a press would add, so the letters turn to capitals along with
        // caps lock.
        draw_outlined_text(
            list, {{current_key(key)}, centre - point{0, 18}, {.colour = colour::silver, .align = alignment::centre}});
    }
}

} // namespace briskamot

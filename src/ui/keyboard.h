// The on-screen keyboard, which also listens to the real one.
#pragma once

#include "ui/ui_context.h"

namespace briskamot {

enum class keyboard_layout { name = 0, e_mail = 1 };

struct keyboard_rule {
    keyboard_layout v_type = keyboard_layout::name;
    std::size_t v_min_length = 0; ///< From this length on, the text may be validated.
    std::size_t v_max_length = 0;
};

struct obj_key {
    enum class kind { character, small_character, capslock, erase };

    kind type;
    rect area;
    char letter = 0;
};

/// The keys have their places on the screen, wherever the keyboard stands.
std::vector<obj_key> build_keys(keyboard_layout layout, bool azerty);

/// The text is shown above the keyboard's position.
class obj_keyboard : public instance {
public:
    obj_keyboard(ui_context& context, point at, const keyboard_rule& rule, std::string_view preset);

    std::string v_string() const;
    bool length_is_valid() const;

    /// Gives every button back at once.
    void close_keyboard();

    bool covers(point at) const override { return key_at(at) != nullptr; }

private:
    void on_release() override;
    void on_key(const key_event& event) override;
    void draw(draw_list& list) const override;
    void draw_key(draw_list& list, const obj_key& key) const;

    const obj_key* key_at(point at) const;
    char current_key(const obj_key& key) const;
    bool accepts(char32_t typed) const;
    void append(char32_t character);
    void erase();
    void refuse() { ui.sounds.launch_sound(sound_id::refusal); }
    void tell_validators(bool allowed);

    ui_context& ui;
    keyboard_rule rule_;
    std::vector<obj_key> keys_;
    std::u32string typed_;
    bool capsLock = false;
};

} // namespace briskamot

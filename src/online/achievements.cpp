/*
 * Lets each achievement through once and shows the unlocked ones one after another. An unlock
 * checks the stored flag, posts to the platform's service, saves the flag and queues a pop-up.
 * From there two frame timers drive the queue: one ends the pop-up, the other waits for a pause
 * and asks for the next.
 */
#include "online/achievements.h"

#include "online/game_service_manager.h"
#include "platform/text.h"
#include "ui/outlined_text.h"

#include <array>

namespace briskamot {
namespace {

constexpr const char* achievement_file = "achievement_data.json";
constexpr int popup_frames = 90;
constexpr int pause_frames = 15;

// The numeric value of the achievement type is the index here, so the order must follow that
// enumeration.
constexpr std::array<const char*, achievement_count> ios_ids{
    "grp.b_lvl2",          "grp.b_boxer",       "grp.b_fast",        "grp.b_pro",     "grp.b_gambler",
    "grp.b_master",        "grp.b_linguist",    "grp.b_huge",        "grp.b_amazing", "grp.b_briskamot",
    "grp.b_comboinitiate", "grp.b_comboexpert", "grp.b_combomaster", "grp.b_bim",     "grp.b_bimbamboom",
    "grp.b_bigscore",      "grp.b_bigbigscore"};

std::string flag_key(int type) {
    return "achievement_" + std::to_string(type);
}

ui_text text_of(achievement_type type, ui_text first) {
    // Neighbouring types lie two entries apart in ui_text, so type 3 gives first + 6. Names and
    // descriptions must keep that spacing and the order of the types.
    return static_cast<ui_text>(static_cast<int>(first) + 2 * static_cast<int>(type));
}

} // namespace

// The box is 512 wide, so a centre 258 short of screen_width leaves a margin of 2 beside it.
o_panel_achievement::o_panel_achievement(game_shell& shell, achievement_type type)
    : instance{shell.scene, {screen_width - 258, 50}, layer::achievement, lifetime::program} {
    v_text_1 = {shell.text(text_of(type, ui_text::first_achievement_name)),
                position + point{0, -46},
                {.colour = colour::green, .outline = 3, .align = alignment::centre, .separation = 28, .width = 464}};
    // The name may wrap, so the description is placed by the measured height: a height of 28 puts
    // it at -26 from the centre, a height of 56 at 2.
    const double name_height = text_height(shell.platform.fonts, v_text_1.text, v_text_1.style);
    v_text_2 = {shell.text(text_of(type, ui_text::first_achievement_description)),
                position + point{-244, name_height - 54},
                {.outline = 1, .separation = 28, .width = 464}};
}

void o_panel_achievement::draw(draw_list& list) const {
    list.push_back(box_draw{.area = rect::around(position, 512, 96), .fill = colour::dark_grey});
    draw_outlined_text(list, v_text_1);
    draw_outlined_text(list, v_text_2);
}

o_manager_achievements::o_manager_achievements(game_shell& shell, o_manager_googleplay* android_service)
    : instance{shell.scene, {}, 0, lifetime::program}, shell_{shell}, android_service_{android_service} {
    achievement_data_load();
    // Android needs no call here, because its manager logs in when it is constructed.
    if (on_ios()) shell_.platform.games->log_in();
}

void o_manager_achievements::achievement_data_load() {
    if (auto stored = shell_.files.load_map(achievement_file)) {
        g_achievement_map = std::move(*stored);
        return;
    }
    // Without a stored map all flags start at 0 and are saved at once, so the next start finds a
    // file.
    for (int type = 0; type < achievement_count; ++type) g_achievement_map.set(flag_key(type), 0);
    shell_.files.save_map(achievement_file, g_achievement_map);
}

void o_manager_achievements::unlock_achievement(achievement_type type) {
    const std::string key = flag_key(static_cast<int>(type));
    // A flag of 1 stops everything that follows: no second post, save or pop-up.
    if (g_achievement_map.number(key) == 1) return;
    post(type);
    // The flag is set whatever became of the post, which reports nothing back.
    g_achievement_map.set(key, 1);
    shell_.files.save_map(achievement_file, g_achievement_map);
    v_ach_panel_array.push_back(type);
    show_next_achievement_popup();
}

void o_manager_achievements::post(achievement_type type) {
    if (android_service_) android_service_->post_achievement(type);
    if (on_ios()) shell_.platform.games->post_achievement(ios_ids.at(static_cast<std::size_t>(type)), 100);
}

void o_manager_achievements::show_next_achievement_popup() {
    // Called both by an unlock and by the pause timer. While a pop-up is up the type just waits in
    // the queue, and the timers will reach it.
    if (popup_ || v_ach_panel_array.empty()) return;
    popup_ = scene().create<o_panel_achievement>(shell_, v_ach_panel_array.front());
    v_ach_panel_array.pop_front();
    end_timer_.arm(popup_frames);
}

// A pop-up lasts 90 frames and is followed by 15 empty ones, so of two achievements unlocked
// together the second appears about 105 frames after the first.
void o_manager_achievements::end_popup() {
    popup_->destroy();
    next_timer_.arm(pause_frames);
}

} // namespace briskamot

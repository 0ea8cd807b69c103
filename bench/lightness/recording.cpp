#include "recording.h"

#include "board/board_geometry.h"
#include "platform/desktop/offscreen.h"

namespace briskamot {
namespace {

class recorder {
public:
    recorder() {
        ana.after_frame = [this](const frame_input& input) {
            const bool shown = made_.frames.size() % haste_ == 0;
            made_.frames.push_back({input, shown});
            made_.pictures += shown;
        };
    }

    /// The whole is over before the first piece of music is, for choosing the next would change the deal.
    recording record() {
        ana.wait(150);
        made_.after_splash.first = made_.pictures;
        watch_scenes();
        haste_ = 12;
        for (int game = 0; game < 3; ++game) made_.games.push_back(during([&] { play_out(); }));
        ana.wait(120); // For the last save to be on the disk before the last picture.
        made_.after_splash.last = made_.pictures;
        made_.last_save = ana.account().text("pendingMap").value();
        return made_;
    }

private:
    stretch during(const std::function<void()>& deed) {
        const int first = made_.pictures;
        deed();
        return {first, made_.pictures};
    }

    stretch once_settled() {
        ana.wait(120);
        return during([&] { ana.wait(126); }); // Two swings of a rocking tile.
    }

    void watch_scenes() {
        ana.wait_for_main_menu();
        made_.main_menu = once_settled();
        ana.start_level(1);
        made_.fresh_board = once_settled();
        ana.press_at(centre_of({2, 2}));
        made_.held_letter = once_settled();
        ana.release_at(centre_of({2, 2}));
        ana.play(ana.best_swap());
        made_.still_board = once_settled();
    }

    void play_out() {
        while (ana.game().phase() != game_phase::finished) ana.play(ana.best_swap());
        ana.wait(300);
        ana.click(ui_text::next_level);
        ana.wait_for_deal();
    }

    player ana{recording_device()};
    recording made_;
    std::size_t haste_ = 1; ///< Frames to a picture.
};

} // namespace

/// The fonts decide where a dialog's buttons are.
device recording_device() {
    const auto drawing = std::make_shared<offscreen>();
    device made = device::with_account();
    made.fonts = {drawing, &drawing->fonts()};
    return made;
}

recording record_sitting() {
    return recorder{}.record();
}

} // namespace briskamot

// Runs the floor and the game on a display of their own, and prints what each costs.
#include "clocks.h"
#include "platform/desktop/disk_files.h"
#include "recording.h"
#include "rig/scratch_folder.h"
#include "rig/virtual_display.h"

#include <fmt/format.h>

#include <fstream>
#include <span>
#include <sstream>
#include <thread>

namespace briskamot {
namespace {

/// As a picture is begun. Times are in milliseconds, memory in megabytes.
struct reading {
    double time = 0, processor = 0, drawing_thread = 0;
    double memory = 0, peak_memory = 0;
};

using readings = std::vector<reading>;

double per_frame(const readings& run, stretch part) {
    return (run[part.last].processor - run[part.first].processor) / (part.last - part.first);
}

double longest_step(const readings& run, stretch part, double reading::*clock) {
    double longest = 0;
    for (int at = part.first; at < part.last; ++at) longest = std::max(longest, run[at + 1].*clock - run[at].*clock);
    return longest;
}

double most_memory(const readings& run, stretch part) {
    return std::ranges::max(std::span{&run[part.first], &run[part.last]}, {}, &reading::memory).memory;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class test_bed {
public:
    test_bed() {
        for (const auto& [name, bytes] : recording_device().files.contents) data_.write(name, bytes);
    }

    double time_to_first_frame(const std::string& program) const {
        wait_for_light(false);
        const double begun = milliseconds_on(CLOCK_MONOTONIC);
        const child_process running = start(program);
        wait_for_light(true);
        return milliseconds_on(CLOCK_MONOTONIC) - begun;
    }

    readings watch_floor(int pictures) const { return watch(start("light_floor"), pictures); }

    readings watch_game(const recording& sitting) const {
        const auto tape = folder_.path / "tape";
        for (std::ofstream file{tape}; const taped_frame& frame : sitting.frames) file << frame;
        const readings run = watch(start("light_replay", {tape}), sitting.pictures);

        const auto account = key_value_map::from_protected_text(data_.read(account_file(1)).value());
        if (account.value().text("pendingMap") != sitting.last_save)
            throw std::runtime_error{"the replay did not play the game that was recorded"};
        return run;
    }

private:
    child_process start(const std::string& program, std::vector<std::string> arguments = {}) const {
        return {BRISKAMOT_PROGRAMS "/" + program,
                std::move(arguments),
                {display_.variable(), "XDG_DATA_HOME=" + folder_.path.string(), "SDL_AUDIODRIVER=dummy"}};
    }

    static readings watch(const child_process& program, int pictures) {
        readings run(pictures + 1);
        for (auto& [time, processor, drawing_thread, memory, peak_memory] : run) {
            const std::string line = program.next_line();
            if (!(std::istringstream{line} >> time >> processor >> drawing_thread))
                throw std::runtime_error{"the measured program failed: " + line};
            memory = program.memory_kb() * 1024 / 1e6;
            peak_memory = program.peak_memory_kb() * 1024 / 1e6;
        }
        return run;
    }

    void wait_for_light(bool wanted) const {
        const auto is_lit = [&] {
            return std::ranges::max(display_.pixels(0, screen_height / 2, screen_width, 1)) > 0;
        };
        for (int tries = 0; is_lit() != wanted; std::this_thread::sleep_for(std::chrono::microseconds{500}))
            if (++tries > 20'000) throw std::runtime_error{"the display does not change"};
    }

    scratch_folder folder_;
    back_end::disk_files data_{folder_.path / "briskamot"};
    virtual_display display_;
};

void print_row(std::string_view what, double game, double floor, std::string_view unit, std::string_view aim) {
    fmt::print("{:<46}{:>7.2f} {}{:>7.2f} {}{:>7.2f} ×   {}\n", what, game, unit, floor, unit, game / floor, aim);
}

void print_first_frames(const test_bed& bed) {
    std::vector<double> game, floor;
    for (int start = 0; start < 15; ++start) {
        game.push_back(bed.time_to_first_frame("briskamot"));
        floor.push_back(bed.time_to_first_frame("light_floor"));
    }
    print_row("first frame of the splash", median(game), median(floor), "ms", "2.5 ×");
}

void print_sitting(const test_bed& bed, const recording& sitting) {
    constexpr stretch steady{30, 330};
    const readings floor = bed.watch_floor(steady.last);
    const readings game = bed.watch_game(sitting);

    const auto print_processor = [&](const std::string& scene, stretch part, std::string_view aim) {
        print_row("processor time a frame, " + scene, per_frame(game, part), per_frame(floor, steady), "ms", aim);
    };
    print_processor("board just dealt", sitting.fresh_board, "1.5 ×");
    print_processor("still board", sitting.still_board, "1.5 ×");
    print_processor("main menu", sitting.main_menu, "4 ×");
    print_processor("35 tiles rocking", sitting.held_letter, "12 ×");

    print_row("peak memory", game.back().peak_memory, floor.back().peak_memory, "MB", "55 MB");
    for (int number = 0; const stretch part : sitting.games)
        print_row(fmt::format("  in game {} of 50 shots", ++number), most_memory(game, part),
                  most_memory(floor, steady), "MB", "flat");

    const auto print_longest = [&](std::string_view what, double reading::*clock, std::string_view aim) {
        print_row(what, longest_step(game, sitting.after_splash, clock), longest_step(floor, steady, clock), "ms", aim);
    };
    print_longest("slowest frame after the splash", &reading::drawing_thread, "33 ms");
    print_longest("  longest from one frame to the next", &reading::time, "the floor's");
}

void print_headless(const recording& sitting) {
    player ana{recording_device()};
    const double begun = milliseconds_on(CLOCK_PROCESS_CPUTIME_ID);
    for (const taped_frame& frame : sitting.frames) ana.run_frame(frame.input);
    const double taken = milliseconds_on(CLOCK_PROCESS_CPUTIME_ID) - begun;
    fmt::print("{:<66}{:>7.0f} ×   1000 ×\n", "headless, against real time", sitting.frames.size() * 1e3 / 30 / taken);
}

} // namespace
} // namespace briskamot

int main() try {
    using namespace briskamot;
    const test_bed bed;
    fmt::print("{:<46}{:>10}{:>10}{:>9}   {}\n", "without a GPU", "game", "floor", "ratio", "aim");
    print_first_frames(bed);
    const recording sitting = record_sitting();
    print_sitting(bed, sitting);
    print_headless(sitting);
} catch (const std::exception& failure) {
    fmt::print(stderr, "light: {}\n", failure.what());
    return EXIT_FAILURE;
}

// The clocks that a measured program prints as it begins each picture.
#pragma once

#include <cstdio>
#include <ctime>

namespace briskamot {

inline double milliseconds_on(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// One line: the time, the processor time of the whole program, and that of the thread that draws.
inline void print_clocks() {
    std::printf("%.3f %.3f %.3f\n", milliseconds_on(CLOCK_MONOTONIC), milliseconds_on(CLOCK_PROCESS_CPUTIME_ID),
                milliseconds_on(CLOCK_THREAD_CPUTIME_ID));
    std::fflush(stdout);
}

} // namespace briskamot

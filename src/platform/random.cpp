/*
 * Steps a counter and scrambles it into 64 bits; `between` and `real` take one such number per
 * call.
 */
#include "platform/random.h"

namespace briskamot {

std::uint64_t random_generator::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int random_generator::between(int low, int high) {
    // Widened before subtracting, so even the full range of int does not overflow.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

double random_generator::real(double low, double high) {
    // Keeps 53 bits, which a double holds exactly, so the fraction stays below 1.
    const double fraction = static_cast<double>(next() >> 11) * 0x1p-53;
    return low + (high - low) * fraction;
}

} // namespace briskamot

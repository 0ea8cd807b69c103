// The game's own random generator: the same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace briskamot {

/// SplitMix64: one word of state, and neighbouring seeds give unrelated numbers.
class random_generator {
public:
    explicit random_generator(std::uint64_t seed = 0) : state_{seed} {}

    std::uint64_t next();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// A real number from `low` up to `high`.
    double real(double low, double high);

private:
    std::uint64_t state_;
};

} // namespace briskamot

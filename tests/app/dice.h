// Chance, as the random player and its world use it.
#pragma once

#include "platform/random.h"

#include <iterator>

namespace briskamot {

struct dice : random_generator {
    using random_generator::random_generator;

    bool one_in(int chances) { return between(1, chances) == 1; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices) {
        return pick<std::initializer_list<Choice>>(choices);
    }
};

} // namespace briskamot

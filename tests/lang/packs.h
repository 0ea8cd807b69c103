// The three packs, as the tests load them.
#pragma once

#include "lang/language_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace briskamot {

using enum language_code;

inline language_tables pack_of(language_code language) {
    return load_pack(language, {.title = "BRISKAMOT", .shots_max = 50, .minutes_max = 15});
}

/// A rule that holds in all three languages.
struct every_pack : testing::TestWithParam<language_code> {
    const language_tables pack = pack_of(GetParam());
};

} // namespace briskamot

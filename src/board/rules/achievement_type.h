// The achievements, under the numbers by which they are stored and reported.
#pragma once

namespace briskamot {

enum class achievement_type {
    level_2 = 0,
    boxer = 1,
    fast = 2,
    pro = 3,
    gambler = 4,
    master = 5,
    linguist = 6,
    huge = 7,
    amazing = 8,
    briskamot = 9,
    combo_initiate = 10,
    combo_expert = 11,
    combo_master = 12,
    bim = 13,
    bim_bam_boom = 14,
    big_score = 15,
    big_big_score = 16,
};

inline constexpr int achievement_count = 17;

} // namespace briskamot

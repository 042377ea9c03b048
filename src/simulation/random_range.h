#pragma once
// A whole number from Lo to Hi, both included, from the game's random source.

#include <cstdint>

#include "platform/sys/random.h"

inline int32_t Random_Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    return lo + platform::Random(hi - lo + 1);
}

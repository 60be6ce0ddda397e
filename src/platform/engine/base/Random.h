#pragma once

#include <cstdint>

namespace tolvy {

/// Unbiased random numbers for the main thread; not for secrets.
class Random {
public:
    /// Both ends included; `low` when the range is empty.
    static int between(int low, int high);
    static float real(float low, float high);
    static void seed(uint32_t seed);
};

} // namespace tolvy

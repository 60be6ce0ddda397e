#pragma once

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Random.h"

#include <limits>
#include <vector>

namespace tolvy {

/// Random whole numbers.
class Rnd {
public:
    static void randomize() { Random::seed(static_cast<uint32_t>(Clock::epochSeconds())); }

    static int getInt() { return getInt(0, std::numeric_limits<int>::max()); }
    /// Both ends included.
    static int getInt(int min, int max) { return Random::between(min, max); }

    /// The list must not be empty.
    template <class T>
    static T getItem(const std::vector<T>& items)
    {
        return items[getInt(0, static_cast<int>(items.size()) - 1)];
    }
};

} // namespace tolvy

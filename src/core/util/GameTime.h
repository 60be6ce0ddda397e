#pragma once

#include "platform/engine/base/Clock.h"

namespace tolvy {

/// The clock of every time-out and time stamp. Any thread may read it.
class GameTime {
public:
    /// Seconds since the library was loaded.
    static float getTime() { return static_cast<float>(Clock::now()); }
};

} // namespace tolvy

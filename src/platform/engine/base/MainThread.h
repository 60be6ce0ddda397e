#pragma once

#include <functional>

namespace tolvy {

/// Hands work from any thread to the thread that runs the frames.
class MainThread {
public:
    static void post(std::function<void()> work);
    /// Runs what has been posted so far; the director does it once a frame.
    static void runPosted();
};

} // namespace tolvy

#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace tolvy {

/// Closures that worker threads leave for the main thread. The active scene runs one a frame, once it is ready.
class AsyncManager {
public:
    static AsyncManager* getInstance();

    void add(std::function<void()> closure);
    /// Runs the oldest closure, if there is one.
    void next();

private:
    std::mutex lock_;
    std::deque<std::function<void()>> closures_;
};

} // namespace tolvy

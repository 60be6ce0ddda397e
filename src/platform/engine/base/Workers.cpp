#include "platform/engine/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tolvy {
namespace {

/// Enough to decode a scene's pictures side by side, and few enough to leave the frames a core.
constexpr unsigned kMostThreads = 4;

struct Pool {
    std::mutex lock;
    std::condition_variable hasWork;
    std::deque<std::function<void()>> work;

    [[noreturn]] void serve()
    {
        for (;;) {
            std::unique_lock guard(lock);
            hasWork.wait(guard, [this] { return !work.empty(); });
            const std::function<void()> next = std::move(work.front());
            work.pop_front();
            guard.unlock();
            next();
        }
    }
};

/// The threads live as long as the process, waiting when there is nothing to do.
Pool& pool()
{
    static auto* shared = [] {
        auto* made = new Pool;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        for (unsigned i = 0; i < threads; ++i)
            std::thread(&Pool::serve, made).detach();
        return made;
    }();
    return *shared;
}

} // namespace

void Workers::post(std::function<void()> work)
{
    Pool& shared = pool();
    {
        const std::lock_guard guard(shared.lock);
        shared.work.push_back(std::move(work));
    }
    shared.hasWork.notify_one();
}

} // namespace tolvy

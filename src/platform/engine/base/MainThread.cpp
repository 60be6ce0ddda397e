/*
 * Collects functions under a lock and runs them in the order of posting.
 */
#include "platform/engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tolvy {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> work;
};

Queue& queue()
{
    static auto* shared = new Queue;
    return *shared;
}

} // namespace

void MainThread::post(std::function<void()> work)
{
    const std::lock_guard guard(queue().lock);
    queue().work.push_back(std::move(work));
}

void MainThread::runPosted()
{
    std::unique_lock guard(queue().lock);
    const auto batch = std::exchange(queue().work, {});
    // Unlocked before the work runs, because work may post more; that waits for the next call
    // instead of locking up.
    guard.unlock();
    for (const auto& work : batch)
        work();
}

} // namespace tolvy

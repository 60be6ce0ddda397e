/*
 * Passes closures between threads through one locked queue, first in, first out.
 */
#include "network/connection/AsyncManager.h"

namespace tolvy {

AsyncManager* AsyncManager::getInstance()
{
    static auto* instance = new AsyncManager;
    return instance;
}

void AsyncManager::add(std::function<void()> closure)
{
    const std::lock_guard guard(lock_);
    closures_.push_back(std::move(closure));
}

void AsyncManager::next()
{
    std::unique_lock guard(lock_);
    if (closures_.empty())
        return;
    const auto oldest = std::move(closures_.front());
    closures_.pop_front();
    // Released before the call, because an `add` from within the closure would deadlock on this
    // non-recursive mutex.
    guard.unlock();
    oldest();
}

} // namespace tolvy

/*
 * Runs work on a detached thread and lets a stop request shut out its guarded part.
 */
#include "network/connection/transport/ThreadBase.h"

#include <system_error>
#include <thread>

namespace tolvy {

bool ThreadBase::start()
{
    try {
        // The thread's own shared pointer keeps the object alive, so a shared_ptr must own it
        // before the start.
        std::thread(&ThreadBase::doWork, shared_from_this()).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void ThreadBase::stop()
{
    // Waits for guarded work in progress; that work must not call this, since the lock is not
    // recursive.
    const std::lock_guard guard(stopLock_);
    stopRequested_ = true;
}

void ThreadBase::unlessStopped(const std::function<void()>& work)
{
    const std::lock_guard guard(stopLock_);
    if (!stopRequested_)
        work();
}

void ThreadBase::doWork()
{
    if (stopRequested_)
        return;
    running_ = true;
    run();
    running_ = false;
}

} // namespace tolvy

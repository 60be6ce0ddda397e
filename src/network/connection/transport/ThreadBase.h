#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace tolvy {

/// A worker thread that is started once and never joined. It keeps itself alive until `run` returns.
class ThreadBase : public std::enable_shared_from_this<ThreadBase> {
public:
    virtual ~ThreadBase() = default;

    /// False when the system has no thread to give.
    bool start();
    /// Does not wait for the thread to end, but from its return on the thread does nothing inside `unlessStopped`.
    void stop();
    bool isRunning() const { return running_; }

protected:
    bool isStopRequested() const { return stopRequested_; }
    /// For brief work on what is shared with the next connection.
    void unlessStopped(const std::function<void()>& work);

private:
    virtual void run() = 0;
    void doWork();

    std::mutex stopLock_;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<bool> running_ = false;
};

} // namespace tolvy

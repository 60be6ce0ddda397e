/*
 * Keeps one time for all threads, behind one lock. While `owned` is empty, time is read from the
 * steady clock; once it has a value, only `advance` moves it, and wakes the sleepers to look
 * again.
 */
#include "platform/engine/base/Clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace tolvy {
namespace {

using Seconds = std::chrono::duration<double>;

struct State {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const double startEpoch = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    std::mutex lock;
    std::condition_variable advanced;
    std::optional<double> owned;

    // Takes no lock itself; callers must hold it.
    double now() const { return owned ? *owned : Seconds(std::chrono::steady_clock::now() - start).count(); }
};

// Never destroyed: worker threads may still be asleep when the process ends.
State& state()
{
    static auto* shared = new State;
    return *shared;
}

// Makes the state at load, so that time counts from there and not from the first call.
[[maybe_unused]] const State& startedAtLoad = state();

} // namespace

double Clock::now()
{
    const std::lock_guard guard(state().lock);
    return state().now();
}

double Clock::epochSeconds()
{
    // The system's calendar clock is read only once, so later changes to it cause no jump here.
    return state().startEpoch + now();
}

void Clock::sleep(double seconds)
{
    std::unique_lock guard(state().lock);
    const double end = state().now() + seconds;
    state().advanced.wait_for(guard, Seconds(seconds), [end] { return state().now() >= end; });
}

void Clock::takeOver()
{
    const std::lock_guard guard(state().lock);
    // Freezes the present time, so nothing jumps back at the change.
    state().owned = state().now();
}

void Clock::advance(double seconds)
{
    const std::lock_guard guard(state().lock);
    state().owned = state().now() + seconds;
    state().advanced.notify_all();
}

} // namespace tolvy

/*
 * Keeps one process-wide set of live ids; clear also raises the generation, because a reused id
 * alone proves nothing.
 */
#include "core/cache/AsyncCallbacks.h"

namespace tolvy {

AsyncCallbacks* AsyncCallbacks::getInstance()
{
    static auto* instance = new AsyncCallbacks;
    return instance;
}

int AsyncCallbacks::next()
{
    add(++counter_);
    return counter_;
}

void AsyncCallbacks::clear()
{
    counter_ = 0;
    live_.clear();
    ++generation_;
}

} // namespace tolvy

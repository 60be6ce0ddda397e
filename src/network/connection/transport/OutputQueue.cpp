/*
 * Holds commands between the main thread, which adds or clears them, and an output thread, which
 * takes them oldest first, with one lock around each access.
 */
#include "network/connection/transport/OutputQueue.h"

#include <algorithm>

namespace tolvy {

void OutputQueue::enqueue(Command* command)
{
    const std::lock_guard guard(lock_);
    // Addresses are compared, so two separate commands with the same content both wait.
    if (std::ranges::find(commands_, command, &Retained<Command>::get) == commands_.end())
        commands_.emplace_back(command);
}

void OutputQueue::reset()
{
    const std::lock_guard guard(lock_);
    commands_.clear();
}

Retained<Command> OutputQueue::take()
{
    const std::lock_guard guard(lock_);
    if (commands_.empty())
        return nullptr;
    Retained<Command> oldest = std::move(commands_.front());
    commands_.pop_front();
    return oldest;
}

} // namespace tolvy

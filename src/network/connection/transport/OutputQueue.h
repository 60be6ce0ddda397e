#pragma once

#include "network/connection/NetworkCommand.h"

#include <deque>
#include <mutex>

namespace tolvy {

/// The commands that wait to be written, oldest first. It outlives connections.
class OutputQueue {
public:
    /// Does nothing when that very command is waiting already. Main thread only.
    void enqueue(Command* command);
    /// Main thread only.
    void reset();
    /// The oldest command, or null. Its count is not touched, so the output thread may take it.
    Retained<Command> take();

private:
    std::mutex lock_;
    std::deque<Retained<Command>> commands_;
};

} // namespace tolvy

#pragma once

#include <cstdint>

namespace tolvy {

class Node;

/// Steps the running nodes that have work: first all actions, then all updates, then all timers.
class Ticker {
public:
    static void enlist(Node* node);
    static void tick(float seconds);
    /// Counts the ticks. Work that is started during one waits for the next.
    static uint64_t currentTick();
};

} // namespace tolvy

/*
 * Keeps weak references to the nodes with work and steps them in three passes per tick. A node
 * enters through `enlist` when work is added, and drops out at the start of a tick once it has
 * none.
 */
#include "platform/engine/scene/Ticker.h"

#include "platform/engine/scene/Node.h"

namespace tolvy {
namespace {

uint64_t tickCount = 0;

std::vector<Weak<Node>>& enlisted()
{
    static auto* nodes = new std::vector<Weak<Node>>;
    return *nodes;
}

} // namespace

void Ticker::enlist(Node* node)
{
    // The flag keeps a node from being listed, and so stepped, twice.
    if (!std::exchange(node->ticking_, true))
        enlisted().emplace_back(node);
}

void Ticker::tick(float seconds)
{
    ++tickCount;
    // Clearing the flag as an idle node leaves lets `enlist` add it again.
    std::erase_if(enlisted(), [](const Weak<Node>& node) { return !node || !(node->ticking_ = node->hasWork()); });

    // Steps may enlist nodes, which can move the vector's storage, hence the index. The fixed
    // count leaves newcomers for the next tick.
    const auto forEachRunning = [count = enlisted().size()](auto step) {
        for (size_t i = 0; i < count; ++i) {
            if (const Retained<Node> node = enlisted()[i].lock(); node && node->isRunning())
                step(*node);
        }
    };
    forEachRunning([&](Node& node) { node.stepActions(seconds); });
    forEachRunning([&](Node& node) {
        if (node.updates_)
            node.update(seconds);
    });
    forEachRunning([&](Node& node) { node.stepTimers(seconds); });
}

uint64_t Ticker::currentTick()
{
    return tickCount;
}

} // namespace tolvy

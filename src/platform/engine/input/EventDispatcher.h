#pragma once

#include "platform/engine/input/Listeners.h"

#include <vector>

namespace tolvy {

/// Hands input to the listeners: first those with a negative priority, then those of nodes, the topmost drawn first,
/// then the remaining priorities. Callbacks may add and remove nodes and listeners.
class EventDispatcher {
public:
    /// Binds a listener that belongs to no node; it stays until it is removed.
    static void add(Listener* listener, int priority);

    static void raise(const std::string& name, const std::any& data = {});

    static void touchBegan(int id, Vec2 location);
    static void touchMoved(int id, Vec2 location);
    static void touchEnded(int id, Vec2 location);
    static void cancelTouches();
    static void keyPressed(KeyCode key);
    static void wheelTurned(Vec2 location, Vec2 distance);

    /// The listeners that follow a finger which is down, in the order in which they claimed it.
    static std::vector<TouchHandler*> claimersOf(int id);

private:
    friend class Listener;

    static void forget(Listener* listener);
    template <class Kind>
    static std::vector<Retained<Kind>> inOrder();
};

} // namespace tolvy

#pragma once

#include "platform/engine/input/Listeners.h"

#include <vector>

namespace tolvy {

/// Registers the screens' listeners, and removes those that no node would take along when the scene closes.
class EventListenerManager {
public:
    static EventListenerManager* getInstance();

    /// Bound to the node, and gone with it.
    void add(Node* node, Listener* listener);
    /// With a fixed priority, and gone with the node.
    void add(Node* node, Listener* listener, int priority);
    /// As above, and also gone when the scene closes.
    void addGlobal(Node* node, Listener* listener);
    void addGlobal(Node* node, Listener* listener, int priority);
    void clear();

private:
    void removeAtClose(Listener* listener);

    std::vector<Weak<Listener>> ofScene_;
};

} // namespace tolvy

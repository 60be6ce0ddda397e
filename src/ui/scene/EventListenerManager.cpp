/*
 * Ties input listeners to the life of a node, and for the global ones also to the scene, whose
 * closing calls clear. Listeners are held weakly here, so whichever end comes first, the other
 * finds nothing left to remove.
 */
#include "ui/scene/EventListenerManager.h"

#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {
namespace {

/// Kept by a node; removes a fixed-priority listener when the node ends.
struct EventListenerTracking : Ref {
    explicit EventListenerTracking(Listener* listener) : listener(listener) {}
    ~EventListenerTracking() override
    {
        if (listener)
            listener->remove();
    }

    Weak<Listener> listener;
};

} // namespace

EventListenerManager* EventListenerManager::getInstance()
{
    static auto* instance = new EventListenerManager;
    return instance;
}

void EventListenerManager::add(Node* node, Listener* listener)
{
    node->addListener(listener);
}

void EventListenerManager::add(Node* node, Listener* listener, int priority)
{
    EventDispatcher::add(listener, priority);
    // The dispatcher, not the node, holds a listener of fixed priority, so the node keeps a
    // tracker whose destructor removes it.
    node->keep(make<EventListenerTracking>(listener));
}

void EventListenerManager::addGlobal(Node* node, Listener* listener)
{
    add(node, listener);
    removeAtClose(listener);
}

void EventListenerManager::addGlobal(Node* node, Listener* listener, int priority)
{
    add(node, listener, priority);
    removeAtClose(listener);
}

void EventListenerManager::removeAtClose(Listener* listener)
{
    // Drops entries of ended listeners, so the list does not grow without end.
    std::erase(ofScene_, nullptr);
    ofScene_.emplace_back(listener);
}

void EventListenerManager::clear()
{
    // The list is emptied before the loop, so a change to it during a removal cannot disturb the
    // iteration.
    for (const Weak<Listener>& listener : std::exchange(ofScene_, {})) {
        if (listener)
            listener->remove();
    }
}

} // namespace tolvy

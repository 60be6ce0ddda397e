#include "platform/engine/input/Listeners.h"

#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

void Listener::remove()
{
    if (!std::exchange(bound_, false))
        return;
    const Retained<Listener> held = this;
    if (Node* node = std::exchange(node_, nullptr))
        std::erase(node->listeners_, held);
    else
        EventDispatcher::forget(this);
}

bool Listener::isListening() const
{
    return bound_ && enabled_ && (!node_ || node_->isRunning());
}

} // namespace tolvy

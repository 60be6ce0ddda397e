#pragma once

#include "core/util/References.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

using Callback = std::function<void()>;

/// Calls a callback unless it is empty. It works on a copy, so the callback may replace itself.
template <class... Parameters, class... Args>
void callIfSet(std::function<void(Parameters...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Behaviour wrapped around one node. The node keeps its component alive; the component only knows its node.
class ComponentBase : public Ref {
public:
    /// With no node it makes an empty one.
    explicit ComponentBase(Node* node = nullptr);

    /// Null once the node is gone.
    Node* getNode() const { return node_; }
    /// Names the node, which is how tests and the developer tools find it.
    void setNodeName(const std::string& name) { node_->setName(name); }

    /// With events off the component still works, but does not call its owner back.
    ComponentBase* enableEvent() { return eventsDisabled_ = false, this; }
    ComponentBase* disableEvent() { return eventsDisabled_ = true, this; }
    /// A disabled component refuses touches.
    virtual ComponentBase* enable() { return disabled_ = false, this; }
    virtual ComponentBase* disable() { return disabled_ = true, this; }
    void setEnabled(bool enabled) { enabled ? enable() : disable(); }
    bool isDisabled() const { return disabled_; }

protected:
    /// A new component, handed to `ref::autorelease`.
    template <class T, class... Args>
    static T* build(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        ref::autorelease(component);
        return component;
    }

    template <class... Parameters, class... Args>
    void raise(const std::function<void(Parameters...)>& callback, Args&&... args) const
    {
        if (!eventsDisabled_)
            callIfSet(callback, std::forward<Args>(args)...);
    }

    bool areEventsDisabled() const { return eventsDisabled_; }
    /// The node is gone. The settings may keep a component for good, so it drops whatever is large.
    virtual void letGo() {}

private:
    struct Tie;

    Weak<Node> node_;
    bool eventsDisabled_ = false;
    bool disabled_ = false;
};

/// Names a widget and hands it back: `row->add(named("send", Buttons::confirm(text, send))->getNode())`.
template <class Widget>
Widget* named(const std::string& name, Widget* widget)
{
    if constexpr (std::is_base_of_v<Node, Widget>)
        widget->setName(name);
    else
        widget->setNodeName(name);
    return widget;
}

} // namespace tolvy

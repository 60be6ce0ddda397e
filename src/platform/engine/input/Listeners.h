#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"

#include <any>
#include <functional>
#include <string>

namespace tolvy {

class Node;

/// One finger, from touching down to lifting. Points are in the world's coordinates.
struct Touch {
    int id = 0;
    /// Different for every touch, even of the same finger.
    uint64_t serial = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class KeyCode { None = 0, Back = 6 };

/// Hears one kind of input, bound either to a node (`Node::addListener`) or to a priority (`EventDispatcher::add`).
/// It is up to the listener to test bounds and visibility.
class Listener : public Ref {
public:
    /// Unbinds it; safe at any time, also from its own callback.
    void remove();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Bound, enabled and, when bound to a node, in the running scene.
    bool isListening() const;
    Node* getNode() const { return node_; }

private:
    friend class EventDispatcher;
    friend class Node;

    Node* node_ = nullptr;
    int priority_ = 0;
    bool bound_ = false;
    bool enabled_ = true;
};

/// Follows the touches that its `began` claims by returning true.
class TouchHandler : public Listener {
public:
    static TouchHandler* create() { return make<TouchHandler>(); }

    std::function<bool(Touch*)> began;
    std::function<void(Touch*)> moved;
    std::function<void(Touch*)> ended;
    std::function<void(Touch*)> cancelled;
    /// Whether a claimed touch is kept from the listeners behind.
    bool swallows = false;
};

/// Hears the keys, the back key among them.
class KeyHandler : public Listener {
public:
    /// Returning true keeps the key from the listeners behind.
    using Pressed = std::function<bool(KeyCode)>;

    static KeyHandler* create(Pressed pressed) { return make<KeyHandler>(std::move(pressed)); }
    explicit KeyHandler(Pressed pressed) : pressed(std::move(pressed)) {}

    Pressed pressed;
};

/// Hears the mouse wheel. It is asked only when a touch at that point could reach its node.
class WheelHandler : public Listener {
public:
    /// `distance` is how far the content should move; returning true uses the turn up.
    using Turned = std::function<bool(Vec2 location, Vec2 distance)>;

    static WheelHandler* create(Turned turned) { return make<WheelHandler>(std::move(turned)); }
    explicit WheelHandler(Turned turned) : turned(std::move(turned)) {}

    Turned turned;
};

/// Hears the events of one name that the client raises itself, with their data.
class CustomEventHandler : public Listener {
public:
    using Raised = std::function<void(const std::any& data)>;

    static CustomEventHandler* create(std::string name, Raised raised)
    {
        return make<CustomEventHandler>(std::move(name), std::move(raised));
    }
    CustomEventHandler(std::string name, Raised raised) : name(std::move(name)), raised(std::move(raised)) {}

    std::string name;
    Raised raised;
};

} // namespace tolvy

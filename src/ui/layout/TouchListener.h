#pragma once

#include "platform/engine/input/Listeners.h"

#include <vector>

namespace tolvy {

class Scroller;

/// Follows one touch on a node and passes it on to the scroll views around the node. A touch that scrolls them is no
/// longer inside the node.
class TouchListener {
public:
    using Began = std::function<bool(Node*)>;
    using Ended = std::function<void(Node*, bool inside)>;
    using Moved = std::function<void(bool inside)>;
    using Cancelled = std::function<void()>;

    /// Any callback may be empty.
    static TouchHandler* create(Node* node, Began began, Ended ended, Moved moved, Cancelled cancelled);
    ~TouchListener();

private:
    struct Enclosing {
        Weak<Scroller> view;
        Vec2 startOffset;
    };

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    bool hasScrolled() const;
    void forward(void (Scroller::*handle)(Touch*), Touch* touch);

    Node* node_ = nullptr;
    Touch touch_;
    std::vector<Enclosing> enclosing_;
    bool scrolled_ = false;
    bool active_ = false;
    Began began_;
    Ended ended_;
    Moved moved_;
    Cancelled cancelled_;
};

} // namespace tolvy

#pragma once

#include "platform/engine/input/Listeners.h"
#include "platform/engine/scene/Node.h"

#include <optional>

namespace tolvy {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// What the two scroll views share: a clipped container that follows a finger or the wheel, with inertia and bounce.
/// Added children go into the container. The offset is the container's position: y = view height - content height
/// shows the top, 0 the bottom.
class Scroller : public Node {
public:
    Node* getContainer() const { return container_; }
    virtual Size getViewSize() const = 0;
    /// Whether a point of the world lies in the visible part.
    bool isInView(Vec2 world) const;

    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    void setBounce(bool bounces) { bounces_ = bounces; }
    void setClipping(bool clips) { clips_ = clips; }
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows) { touches_->swallows = swallows; }

    Vec2 getOffset() const { return container_->getPosition(); }
    /// Not kept within the limits.
    void setOffset(Vec2 offset);
    void animateOffset(Vec2 offset, float seconds);
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const { return {}; }
    /// Stops inertia, the return from a bounce and a timed change.
    void stopScrolling();
    /// Stops only a timed change.
    void stopAnimatedOffset();

    bool isTracking() const { return tracked_.has_value(); }
    /// Whether the tracked touch has gone far enough to count as a drag.
    bool isTouchMoved() const { return dragging_; }

    // A child that swallows a touch forwards it here; hearing the same touch twice does no harm.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

protected:
    explicit Scroller(Node* container = nullptr);

    virtual void didScroll() {}
    /// The content was pushed past its limits: `excess.y` is positive at the bottom edge, `excess.x` at the left one.
    virtual void didOverscroll(Vec2 /*excess*/) {}
    virtual void didComeToRest() {}

    Node* childHolder() override { return container_; }
    void drawTree(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float duration = 0;
        float elapsed = 0;
    };

    bool follows(const Touch* touch) const { return tracked_ == touch->serial; }
    Vec2 alongAxes(Vec2 movement) const;
    Vec2 withinLimits(Vec2 offset) const;
    void push(Vec2 movement);
    void coast(float seconds);
    bool turnWheel(Vec2 location, Vec2 distance);

    Retained<Node> container_;
    Retained<TouchHandler> touches_;
    Retained<WheelHandler> wheel_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounces_ = true;
    bool clips_ = true;

    std::optional<uint64_t> tracked_;
    bool dragging_ = false;
    Vec2 lastLocation_;
    Vec2 movedThisFrame_;
    Vec2 velocity_;
    bool coasting_ = false;
    std::optional<Glide> glide_;
};

} // namespace tolvy

/*
 * Moves a container node behind a view area in answer to touches, the wheel and timed glides. The
 * offset is the container's position; for content larger than the view it runs from getMinOffset,
 * at the top and right, up to 0. Drags and coasting both move the content through push, which
 * applies the limits and reports an overscroll. In a frame, update serves a glide first, else it
 * measures the speed of a held touch, else it lets the content coast.
 */
#include "platform/engine/widgets/Scroller.h"

#include "platform/engine/graphics/Renderer.h"

#include <algorithm>

namespace tolvy {
namespace {

// Lengths are design units and times are seconds.
constexpr float kDragThreshold = 16;
constexpr float kOverscrollResistance = 0.35f;
constexpr float kFrictionTime = 0.3f;
constexpr float kOverscrollFrictionTime = 0.03f;
constexpr float kReturnTime = 0.08f;
constexpr float kVelocityMemory = 0.05f;
constexpr float kRestingSpeed = 20;
constexpr float kRestingExcess = 0.5f;

// The share that is left after the given time, about 0.37 after one time constant. The shares of
// two short frames multiply to that of one long frame, so the fading does not depend on the frame
// rate.
float decay(float seconds, float time)
{
    return std::exp(-seconds / time);
}

} // namespace

Scroller::Scroller(Node* container)
    : container_(container ? container : Node::create()),
      touches_(TouchHandler::create()),
      wheel_(WheelHandler::create(std::bind_front(&Scroller::turnWheel, this)))
{
    container_->setAnchor({});
    container_->setIgnoresAnchor(false);
    attach(container_);

    touches_->began = std::bind_front(&Scroller::onTouchBegan, this);
    touches_->moved = std::bind_front(&Scroller::onTouchMoved, this);
    touches_->ended = std::bind_front(&Scroller::onTouchEnded, this);
    touches_->cancelled = std::bind_front(&Scroller::onTouchCancelled, this);
    addListener(touches_);
    addListener(wheel_);
}

bool Scroller::isInView(Vec2 world) const
{
    return Rect({}, getViewSize()).contains(toLocal(world));
}

void Scroller::setTouchEnabled(bool enabled)
{
    touches_->setEnabled(enabled);
    wheel_->setEnabled(enabled);
}

void Scroller::setOffset(Vec2 offset)
{
    container_->setPosition(offset);
    didScroll();
}

void Scroller::animateOffset(Vec2 offset, float seconds)
{
    stopScrolling();
    if (seconds > 0)
        glide_ = Glide{getOffset(), offset, seconds};
    else
        setOffset(offset);
}

// Content of 1000 in a view of 400 gives -600. Smaller content gives a positive value, which
// withinLimits allows for.
Vec2 Scroller::getMinOffset() const
{
    const Size spare = getViewSize() - container_->getBoundingBox().size;
    return {spare.width, spare.height};
}

void Scroller::stopScrolling()
{
    glide_.reset();
    coasting_ = false;
    velocity_ = {};
}

void Scroller::stopAnimatedOffset()
{
    glide_.reset();
    didScroll();
}

Vec2 Scroller::alongAxes(Vec2 movement) const
{
    return {direction_ == ScrollDirection::Vertical ? 0 : movement.x,
            direction_ == ScrollDirection::Horizontal ? 0 : movement.y};
}

Vec2 Scroller::withinLimits(Vec2 offset) const
{
    // Content smaller than the view rests at its left and top.
    const Vec2 low = getMinOffset();
    // The order of min and max matters when low is positive: content of 300 in a view of 400 ends
    // at x 0 but y 100.
    const Vec2 limited(std::min(0.f, std::max(offset.x, low.x)), std::max(low.y, std::min(offset.y, 0.f)));
    return offset + alongAxes(limited - offset);
}

void Scroller::push(Vec2 movement)
{
    const Vec2 wanted = getOffset() + movement;
    const Vec2 excess = wanted - withinLimits(wanted);
    setOffset(bounces_ ? wanted : wanted - excess);
    // Movement back towards the limits is not reported, so the spring's return stays silent.
    if (excess.x * movement.x > 0 || excess.y * movement.y > 0)
        didOverscroll(excess);
}

bool Scroller::onTouchBegan(Touch* touch)
{
    if (follows(touch))
        return true;
    // One touch is followed at a time; a second finger is refused until the first is released.
    if (tracked_ || !touches_->isListening() || !isShown() || !isInView(touch->location))
        return false;
    tracked_ = touch->serial;
    lastLocation_ = touch->location;
    dragging_ = coasting_ = false;
    velocity_ = movedThisFrame_ = {};
    return true;
}

void Scroller::onTouchMoved(Touch* touch)
{
    if (!follows(touch))
        return;
    const Vec2 movement = alongAxes(toLocal(touch->location) - toLocal(lastLocation_));
    // lastLocation_ stays put below the threshold, so small steps add up: after three moves of 6,
    // the drag starts with all 18.
    if (movement == Vec2() || (!dragging_ && movement.length() < kDragThreshold))
        return;
    dragging_ = true;
    glide_.reset();
    lastLocation_ = touch->location;
    movedThisFrame_ += movement;
    const Vec2 excess = getOffset() - withinLimits(getOffset());
    push({movement.x * (excess.x != 0 ? kOverscrollResistance : 1),
          movement.y * (excess.y != 0 ? kOverscrollResistance : 1)});
}

void Scroller::onTouchEnded(Touch* touch)
{
    if (!follows(touch))
        return;
    tracked_.reset();
    // Content left beyond its limits coasts even without a drag, which is what brings it back.
    coasting_ = std::exchange(dragging_, false) || withinLimits(getOffset()) != getOffset();
}

void Scroller::onTouchCancelled(Touch* touch)
{
    // With no speed left the content merely settles. The qualified call passes by overrides, so a
    // cancelled touch cannot count as a tap in a derived class.
    velocity_ = {};
    Scroller::onTouchEnded(touch);
}

bool Scroller::turnWheel(Vec2 location, Vec2 distance)
{
    if (!isInView(location))
        return false;
    if (direction_ == ScrollDirection::Horizontal && distance.x == 0)
        distance = {-distance.y, 0};
    stopScrolling();
    const Vec2 wanted = getOffset() + alongAxes(distance);
    const Vec2 limited = withinLimits(wanted);
    setOffset(limited);
    if (limited != wanted)
        didOverscroll(wanted - limited);
    didComeToRest();
    return true;
}

void Scroller::update(float seconds)
{
    if (glide_) {
        const float share = std::min(1.f, (glide_->elapsed += seconds) / glide_->duration);
        const Vec2 offset = glide_->from * (1 - share) + glide_->to * share;
        // The glide is cleared before setOffset, whose didScroll may start a new one that must
        // survive.
        if (share >= 1)
            glide_.reset();
        setOffset(offset);
        if (share >= 1)
            didComeToRest();
    } else if (tracked_ && seconds > 0) {
        const float kept = decay(seconds, kVelocityMemory);
        // A running average of the speed. While the finger rests it fades towards 0, so a release
        // after a pause does not fling the content.
        velocity_ = velocity_ * kept + std::exchange(movedThisFrame_, {}) / seconds * (1 - kept);
    } else if (coasting_) {
        coast(seconds);
    }
}

void Scroller::coast(float seconds)
{
    const Vec2 excess = getOffset() - withinLimits(getOffset());
    const auto frictionTime = [](float beyond) { return beyond != 0 ? kOverscrollFrictionTime : kFrictionTime; };
    const Vec2 before = velocity_;
    velocity_ = {before.x * decay(seconds, frictionTime(excess.x)), before.y * decay(seconds, frictionTime(excess.y))};

    // Both must be small: slow content that is still far outside would otherwise jump to its
    // limit.
    if (velocity_.length() < kRestingSpeed && excess.length() < kRestingExcess) {
        stopScrolling();
        setOffset(withinLimits(getOffset()));
        didComeToRest();
        return;
    }
    // The distance covered under exponential friction is the speed lost times the time constant:
    // from 1000 to 900 at 0.3 seconds is 30 units.
    const Vec2 travelled((before.x - velocity_.x) * frictionTime(excess.x),
                         (before.y - velocity_.y) * frictionTime(excess.y));
    push(travelled - excess * (1 - decay(seconds, kReturnTime)));
}

void Scroller::onEnter()
{
    scheduleUpdate();
    Node::onEnter();
}

void Scroller::onExit()
{
    // If the touch's end never arrived here, a tracked_ left set would make onTouchBegan refuse
    // later touches.
    tracked_.reset();
    Node::onExit();
}

void Scroller::drawTree(Renderer& renderer, const Transform& transform, Color tint)
{
    const auto content = [&] { Node::drawTree(renderer, transform, tint); };
    if (clips_)
        renderer.clipToBox(transform.apply(Rect({}, getViewSize())), content);
    else
        content();
}

} // namespace tolvy

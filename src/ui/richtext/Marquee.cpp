/*
 * Moves its content by a fixed step at each interval and clips it to a window as large as the
 * node. Once the content has left the window, `wrap` puts it at the opposite side and the callback
 * hears along which axis.
 */
#include "ui/richtext/Marquee.h"

#include "platform/engine/nodes/ShapeNode.h"
#include "ui/components/ComponentBase.h"
#include "ui/layout/TUI.h"

namespace tolvy {

Marquee::Marquee(Node* content, float interval, Vec2 step, OnWrap onWrap)
    : content_(content), interval_(interval), step_(step), onWrap_(std::move(onWrap))
{
    Marquee::setContentSize(TUI::fullSize(content));
    addChild(content);
    TUI::center(content);
}

void Marquee::setContentSize(Size size)
{
    ClipNode::setContentSize(size);
    // The stencil is drawn anew for each size, or the clipping would keep the old window.
    auto* window = ShapeNode::create();
    window->fillRect({{}, size}, Color::White);
    setStencil(window);
}

void Marquee::onEnter()
{
    scheduleUpdate();
    ClipNode::onEnter();
}

void Marquee::update(float seconds)
{
    elapsed_ += seconds;
    if (elapsed_ < interval_)
        return;
    // The rest carries over, with one step a frame at most: at an interval of 0.5, a frame of 0.6
    // leaves 0.1.
    elapsed_ -= interval_;
    content_->setPosition(content_->getPosition() + step_);
    if (const auto axis = wrap())
        callIfSet(onWrap_, *axis);
}

std::optional<Marquee::Axis> Marquee::wrap()
{
    const Size window = getContentSize();
    // At most one axis wraps per step; on a diagonal path the other waits for a later one.
    if (step_.x > 0 && TUI::left(content_) > window.width)
        return TUI::rightMost(content_, 0), Axis::Horizontal;
    if (step_.x < 0 && TUI::rightMost(content_) < 0)
        return TUI::left(content_, window.width), Axis::Horizontal;
    if (step_.y > 0 && TUI::bottom(content_) > window.height)
        return TUI::top(content_, window.height), Axis::Vertical;
    if (step_.y < 0 && TUI::top(content_) > window.height)
        return TUI::bottom(content_, window.height), Axis::Vertical;
    return {};
}

} // namespace tolvy

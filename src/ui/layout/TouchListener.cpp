#include "ui/layout/TouchListener.h"

#include "core/settings/AppSettings.h"
#include "ids/Setting.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TableScrollView.h"
#include "ui/layout/TUI.h"
#include "ui/scene/EventListenerManager.h"

namespace tolvy {

TouchHandler* TouchListener::create(Node* node, Began began, Ended ended, Moved moved, Cancelled cancelled)
{
    const auto listener = std::make_shared<TouchListener>();
    listener->node_ = node;
    listener->began_ = std::move(began);
    listener->ended_ = std::move(ended);
    listener->moved_ = std::move(moved);
    listener->cancelled_ = std::move(cancelled);

    auto* handler = TouchHandler::create();
    handler->swallows = true;
    handler->began = std::bind_front(&TouchListener::onTouchBegan, listener);
    handler->moved = std::bind_front(&TouchListener::onTouchMoved, listener);
    handler->ended = std::bind_front(&TouchListener::onTouchEnded, listener);
    handler->cancelled = std::bind_front(&TouchListener::onTouchCancelled, listener);
    EventListenerManager::getInstance()->add(node, handler);
    return handler;
}

TouchListener::~TouchListener()
{
    // The node ended under the finger. The scroll views would otherwise wait for the end of that touch for good.
    if (active_)
        forward(&Scroller::onTouchCancelled, &touch_);
}

bool TouchListener::onTouchBegan(Touch* touch)
{
    if (active_ || !node_->isShown() || !TUI::isInside(node_, touch->location))
        return false;
    touch_ = *touch;
    scrolled_ = false;
    enclosing_.clear();
    for (Scroller* view :
         std::initializer_list<Scroller*>{node_->findAncestor<TableScrollView>(), node_->findAncestor<ScrollView>()}) {
        if (view && !view->isInView(touch->location))
            return false;
        if (view)
            enclosing_.push_back({view, view->getOffset()});
    }
    // A refused touch goes on to the scroll views by itself; one that they heard of here would never end for them.
    active_ = !began_ || began_(node_);
    for (const Enclosing& enclosing : enclosing_) {
        if (active_ && enclosing.view)
            enclosing.view->onTouchBegan(touch);
    }
    return active_;
}

void TouchListener::onTouchMoved(Touch* touch)
{
    forward(&Scroller::onTouchMoved, touch);
    scrolled_ = scrolled_ || hasScrolled();
    if (moved_)
        moved_(!scrolled_ && TUI::isInside(node_, touch->location));
}

void TouchListener::onTouchEnded(Touch* touch)
{
    active_ = false;
    forward(&Scroller::onTouchEnded, touch);
    const bool isInView = std::ranges::all_of(enclosing_, [&](const Enclosing& enclosing) {
        return enclosing.view && enclosing.view->isInView(touch->location);
    });
    if (ended_)
        ended_(node_, !scrolled_ && isInView && node_->isShown() && TUI::isInside(node_, touch->location));
}

void TouchListener::onTouchCancelled(Touch* touch)
{
    active_ = false;
    forward(&Scroller::onTouchCancelled, touch);
    if (cancelled_)
        cancelled_();
}

bool TouchListener::hasScrolled() const
{
    const float threshold = AppSettings::getInstance()->getFloat(Setting::ScrollThreshold);
    return std::ranges::any_of(enclosing_, [&](const Enclosing& enclosing) {
        return enclosing.view && enclosing.view->getOffset().distance(enclosing.startOffset) > threshold;
    });
}

void TouchListener::forward(void (Scroller::*handle)(Touch*), Touch* touch)
{
    for (const Enclosing& enclosing : enclosing_) {
        if (const Retained<Scroller> view = enclosing.view.lock())
            (view.get()->*handle)(touch);
    }
}

} // namespace tolvy

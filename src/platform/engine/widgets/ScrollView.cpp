/*
 * Keeps the inner container at least as large as the view, holds its scroll position through
 * changes of size, and passes scrolling on to one callback as events.
 */
#include "platform/engine/widgets/ScrollView.h"

#include <algorithm>

namespace tolvy {

ScrollView::ScrollView()
{
    setBounce(false);
    setSwallowsTouches(true);
}

void ScrollView::setContentSize(Size size)
{
    // Taken before the resize: a view of 400 over 1000 at offset -500 hides 100 above. Grown to
    // 1500, the minimum is -1100 and the offset becomes -1000.
    const float hiddenAbove = getOffset().y - getMinOffset().y;
    Scroller::setContentSize(size);
    getContainer()->setContentSize(
        {std::max(wantedInnerSize_.width, size.width), std::max(wantedInnerSize_.height, size.height)});
    const Vec2 low = getMinOffset();
    getContainer()->setPosition(std::min(0.f, std::max(getOffset().x, low.x)),
                                std::min(0.f, low.y + std::max(0.f, hiddenAbove)));
}

void ScrollView::setInnerSize(Size size)
{
    wantedInnerSize_ = size;
    ScrollView::setContentSize(getContentSize());
}

void ScrollView::didOverscroll(Vec2 excess)
{
    if (excess.y != 0)
        report(excess.y > 0 ? ScrollEvent::BounceBottom : ScrollEvent::BounceTop);
    if (excess.x != 0)
        report(excess.x > 0 ? ScrollEvent::BounceLeft : ScrollEvent::BounceRight);
}

void ScrollView::report(ScrollEvent event)
{
    // The copy lets the callback replace itself while it runs.
    if (const auto callback = callback_)
        callback(event);
}

} // namespace tolvy

#pragma once

#include "platform/engine/widgets/Scroller.h"

namespace tolvy {

enum class ScrollEvent { Scrolling, BounceTop, BounceBottom, BounceLeft, BounceRight, AutoScrollEnded };

/// The scroll view widget: its content size is what is visible, and its inner container is never smaller than that.
/// It starts vertical, without bounce, and swallows its touches.
class ScrollView : public Scroller {
public:
    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    Size getViewSize() const override { return getContentSize(); }
    void setContentSize(Size size) override;

    Size getInnerSize() const { return getContainer()->getContentSize(); }
    /// The content's top edge stays where it is, as far as the limits allow.
    void setInnerSize(Size size);

    void scrollToTop(float seconds = 0) { animateOffset({getOffset().x, getMinOffset().y}, seconds); }
    void scrollToBottom(float seconds = 0) { animateOffset({getOffset().x, 0}, seconds); }
    void scrollToLeft(float seconds = 0) { animateOffset({0, getOffset().y}, seconds); }
    void scrollToRight(float seconds = 0) { animateOffset({getMinOffset().x, getOffset().y}, seconds); }

    void onEvent(std::function<void(ScrollEvent)> callback) { callback_ = std::move(callback); }

protected:
    void didScroll() override { report(ScrollEvent::Scrolling); }
    void didOverscroll(Vec2 excess) override;
    void didComeToRest() override { report(ScrollEvent::AutoScrollEnded); }

private:
    void report(ScrollEvent event);

    Size wantedInnerSize_;
    std::function<void(ScrollEvent)> callback_;
};

} // namespace tolvy

#pragma once

#include "platform/engine/widgets/Scroller.h"

namespace tolvy {

class TableScrollView;

/// Hears a scroll view move.
class ScrollDelegate {
public:
    virtual ~ScrollDelegate() = default;
    virtual void scrollViewDidScroll(TableScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(TableScrollView* /*view*/) {}
};

/// The scroll view under a table: its content size is its container's, and what is visible has a size of its own.
/// Like a layer it ignores its anchor. It starts scrolling both ways, with bounce, and lets its touches through.
class TableScrollView : public Scroller {
public:
    static TableScrollView* create(Size viewSize, Node* container = nullptr);
    explicit TableScrollView(Size viewSize = {}, Node* container = nullptr);

    Size getViewSize() const override { return viewSize_; }
    void setViewSize(Size size) { viewSize_ = size; }
    Size getContentSize() const override { return getContainer()->getContentSize(); }
    void setContentSize(Size size) override { getContainer()->setContentSize(size); }

    /// It hears of every change of the offset, and is not kept alive.
    void setScrollDelegate(ScrollDelegate* delegate) { delegate_ = delegate; }

protected:
    void didScroll() override;

private:
    Size viewSize_;
    ScrollDelegate* delegate_ = nullptr;
};

/// A node that knows which row of a table it shows.
class TableCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableCell* create() { return make<TableCell>(); }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    void reset() { index_ = kNoIndex; }

private:
    int index_ = kNoIndex;
};

} // namespace tolvy

#pragma once

#include "platform/engine/widgets/ScrollView.h"
#include "ui/grid/Grid.h"

namespace tolvy {

/// A grid inside a scroll view. Fill the grid, then call `updateLayout`.
class GridView : public Node {
public:
    static GridView* create() { return make<GridView>(); }
    GridView();

    Grid* getGrid() const { return grid_; }
    ScrollView* getScrollView() const { return scrollView_; }
    /// Where content that is smaller than the view sits. Aligned to the top, it keeps its top in place as it grows.
    void setAlignment(Align alignment) { alignment_ = alignment; }
    void setVScroll() { scrollView_->setDirection(ScrollDirection::Vertical); }
    void setHScroll() { scrollView_->setDirection(ScrollDirection::Horizontal); }

    void scrollToTop(float seconds = 0) { scrollView_->scrollToTop(seconds); }
    void scrollToBottom(float seconds = 0) { scrollView_->scrollToBottom(seconds); }
    void onScroll(std::function<void(ScrollEvent)> scrolled) { scrollView_->onEvent(std::move(scrolled)); }

    void setContentSize(Size size) override;
    /// Gives the scroll view the grid's size; without `fit` it only grows.
    virtual void expand(bool fit);
    virtual void updateLayout();

private:
    Retained<ScrollView> scrollView_;
    Retained<Grid> grid_;
    Align alignment_ = Align::TopLeft;
};

/// Column titles that stay, over rows that scroll.
class GridTable : public ComponentBase {
public:
    static GridTable* create(Node* node = nullptr) { return build<GridTable>(node); }
    explicit GridTable(Node* node);

    Grid* getHeader() const { return header_; }
    GridView* getBody() const { return body_; }
    void updateLayout();

private:
    Retained<Grid> header_;
    Weak<GridView> body_;
};

} // namespace tolvy

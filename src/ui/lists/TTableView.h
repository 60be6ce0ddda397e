#pragma once

#include "platform/engine/widgets/TableScrollView.h"

#include <map>

namespace tolvy {

class TTableView;

/// Gives a `TTableView` its cells and their sizes.
class TTableViewDataSource {
public:
    virtual ~TTableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TTableView* table, int /*index*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TTableView* /*table*/) { return {}; }
    /// Asked for every visible cell at every scroll, so it has to be cheap.
    virtual TableCell* tableCellAtIndex(TTableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(TTableView* table) = 0;
};

/// Hears of taps on a `TTableView`'s cells, and of its scrolling.
class TTableViewDelegate : public ScrollDelegate {
public:
    /// A tap: the touch began on the cell and never became a drag.
    virtual void tableCellTouched(TTableView* table, TableCell* cell) = 0;
    virtual void tableCellHighlight(TTableView* /*table*/, TableCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TTableView* /*table*/, TableCell* /*cell*/) {}
    virtual void tableCellWillRecycle(TTableView* /*table*/, TableCell* /*cell*/) {}
};

enum class FillOrder { TopDown, BottomUp };

/// A long list of cells of one size, as many to a row as fit. Only the visible ones are attached.
class TTableView : public TableScrollView, public ScrollDelegate {
public:
    using ClickCallback = std::function<void(Touch*, TableCell*)>;

    static TTableView* create(TTableViewDataSource* source = nullptr, Size viewSize = {}, Node* container = nullptr);
    explicit TTableView(Size viewSize = {}, Node* container = nullptr);

    // Neither is kept alive.
    TTableViewDataSource* getDataSource() const { return source_; }
    void setDataSource(TTableViewDataSource* source) { source_ = source; }
    TTableViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TTableViewDelegate* delegate) { delegate_ = delegate; }

    FillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setVerticalFillOrder(FillOrder order);
    /// Lasts only in a view that scrolls both ways; any other counts its columns itself.
    void setColCount(int count);
    void setCleanupOnRecycle(bool cleanup) { cleanupOnRecycle_ = cleanup; }

    /// Called at every release, tap or drag, with the cell under the finger or null.
    void onClick(ClickCallback click) { click_ = std::move(click); }
    /// How far the touch went; only set while its end is being reported.
    Vec2 getTouchDistance() const { return touchDistance_; }
    float getTouchDistanceByInch() const;

    /// Null for a cell that is out of sight.
    TableCell* cellAtIndex(int index) const;
    /// A cell to use again, or null.
    TableCell* dequeueCell();
    void updateCellAtIndex(int index);
    void insertCellAtIndex(int index);
    void removeCellAtIndex(int index);
    /// Also returns to the start of the list.
    void reloadData();
    /// Glides until the cell is fully in view.
    void scrollTo(int index);

    void scrollViewDidScroll(TableScrollView* view) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void _updateCellPositions();
    void _updateContentSize();
    /// May be past the last cell.
    virtual int _indexFromOffset(Vec2 point);
    /// The cell's bottom-left corner in the container.
    virtual Vec2 _offsetFromIndex(int index);

protected:
    virtual Size measureContent();
    Size scaledViewSize() const;
    /// Where each cell starts along the scroll axis, and where the last one ends.
    const std::vector<float>& cellPositions() const { return cellPositions_; }

private:
    int cellCount() { return source_ ? source_->numberOfCellsInTableView(this) : 0; }
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    TableCell* cellUnder(Touch* touch);
    void showCell(int index, TableCell* cell);
    void moveCellOutOfSight(int index);
    void shiftCells(int from, int by);
    void dropHighlight();

    TTableViewDataSource* source_ = nullptr;
    TTableViewDelegate* delegate_ = nullptr;
    int columns_ = 1;
    FillOrder fillOrder_ = FillOrder::BottomUp;
    bool cleanupOnRecycle_ = true;
    std::optional<ScrollDirection> laidOutFor_;
    std::vector<float> cellPositions_;
    std::map<int, Retained<TableCell>> cellsInUse_;
    std::vector<Retained<TableCell>> freeCells_;

    std::optional<uint64_t> touchSerial_;
    Retained<TableCell> touchedCell_;
    Vec2 touchDistance_;
    ClickCallback click_;
};

/// One column of cells, each of its own height.
class TStackView : public TTableView {
public:
    static TStackView* create() { return make<TStackView>(); }

    bool isTopDown() const { return getVerticalFillOrder() == FillOrder::TopDown; }
    bool isBottomUp() const { return !isTopDown(); }

    int _indexFromOffset(Vec2 point) override;
    Vec2 _offsetFromIndex(int index) override;

protected:
    Size measureContent() override;

private:
    float totalHeight() const { return cellPositions().empty() ? 0 : cellPositions().back(); }
};

} // namespace tolvy

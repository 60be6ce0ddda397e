#pragma once

#include "ui/components/ComponentBase.h"
#include "ui/lists/TTableView.h"

namespace tolvy {

/// A list that holds its own cells, over a table view. The view's size is taken when the component is made.
class GridViewBase : public ComponentBase, public TTableViewDataSource, public TTableViewDelegate {
public:
    using CellHook = std::function<void(TableCell* cell, int index)>;

    static GridViewBase* create(TTableView* table) { return build<GridViewBase>(table); }
    explicit GridViewBase(TTableView* table);

    TTableView* getTableView() const { return static_cast<TTableView*>(getNode()); }
    Node* getContainer() const { return getTableView()->getContainer(); }
    void setTouchEnabled(bool enabled) { getTableView()->setTouchEnabled(enabled); }

    // These shape the cells that the next `update` makes.
    void setColumns(int columns);
    void setRows(int rows) { rows_ = rows; }
    void setRowHeight(float height) { rowHeight_ = height; }
    void setPadding(Margins padding) { padding_ = padding; }
    void setMargin(Size gaps) { margin_ = gaps; }
    void setVisibleRows(int rows);
    Size getScrollContentSize() const;
    Vec2 getScrollContentOffset() const { return {padding_.left, padding_.top}; }

    /// Gives the view another size and the cells the width that goes with it, each laid out again by the update hook,
    /// and keeps as much of the list hidden above.
    void setViewSize(Size size);
    /// Makes the cells that are missing.
    void update();
    /// Makes all cells anew.
    void refresh();
    void clear();
    void addCell(TableCell* cell);
    void removeCell(int index);
    void updateCell(int index) { report(update_, getCell(index)); }
    /// Null for an index without a cell.
    TableCell* getCell(int index) const;
    int getCellIndex(TableCell* cell) const;
    std::vector<Retained<TableCell>> getCells() const { return cells_; }

    void scrollToTop();
    void scrollToBottom();
    void scrollToStart() { isTopDown() ? scrollToTop() : scrollToBottom(); }
    void scrollToEnd() { isTopDown() ? scrollToBottom() : scrollToTop(); }
    /// Scrolls to that many steps from the top; a step of 0 is a row.
    void scrollInDuration(int steps, float step, float seconds);
    void scroll(int steps, float step = 0) { scrollInDuration(steps, step, 0); }

    void onNewCell(std::function<TableCell*(int index)> hook) { new_ = std::move(hook); }
    void onCreateCell(CellHook hook) { create_ = std::move(hook); }
    void onUpdateCell(CellHook hook) { update_ = std::move(hook); }
    void onSelectCell(CellHook hook) { select_ = std::move(hook); }
    void onHighlightCell(CellHook hook) { highlight_ = std::move(hook); }
    void onUnHighlightCell(CellHook hook) { unhighlight_ = std::move(hook); }
    void onCountCells(std::function<int()> hook) { count_ = std::move(hook); }
    void onScroll(std::function<void(TableScrollView*)> hook) { scroll_ = std::move(hook); }

    Size tableCellSizeForIndex(TTableView*, int index) override;
    Size cellSizeForTable(TTableView*) override { return cellSize_; }
    TableCell* tableCellAtIndex(TTableView*, int index) override { return getCell(index); }
    int numberOfCellsInTableView(TTableView*) override { return static_cast<int>(cells_.size()); }
    void tableCellTouched(TTableView*, TableCell* cell) override { report(select_, cell); }
    void tableCellHighlight(TTableView*, TableCell* cell) override { report(highlight_, cell); }
    void tableCellUnhighlight(TTableView*, TableCell* cell) override { report(unhighlight_, cell); }
    void scrollViewDidScroll(TableScrollView* view) override { callIfSet(scroll_, view); }

protected:
    void letGo() override { cells_ = {}; }

private:
    void fitCellWidth();
    bool isTopDown() const { return getTableView()->getVerticalFillOrder() == FillOrder::TopDown; }
    void createCell(int index);
    void report(const CellHook& hook, TableCell* cell) const;

    int columns_ = 1;
    int rows_ = 0;
    float rowHeight_ = 0;
    Size margin_;
    Margins padding_;
    Size cellSize_;
    std::vector<Retained<TableCell>> cells_;

    std::function<TableCell*(int)> new_;
    CellHook create_;
    CellHook update_;
    CellHook select_;
    CellHook highlight_;
    CellHook unhighlight_;
    std::function<int()> count_;
    std::function<void(TableScrollView*)> scroll_;
};

} // namespace tolvy

/*
 * Holds a list of cells and shows them in a table view, acting as its data source and its
 * delegate. A call to `update` turns the stored rows, row height, padding and margin into one cell
 * size, makes cells up to the number the count hook gives, and reloads the table. The table then
 * asks back for cells by index, and its touches go out through the hooks, with each cell's index
 * looked up by pointer.
 */
#include "ui/lists/GridViewBase.h"

#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr float kScrollSeconds = 0.1f;

} // namespace

GridViewBase::GridViewBase(TTableView* table) : ComponentBase(table)
{
    if (table->getContentSize() != Size())
        table->setViewSize(table->getContentSize());
    table->setDirection(ScrollDirection::Vertical);
    table->setVerticalFillOrder(FillOrder::TopDown);
    table->setDelegate(this);
    table->setDataSource(this);
}

void GridViewBase::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    getTableView()->setColCount(columns);
}

void GridViewBase::setVisibleRows(int rows)
{
    // With a fixed row height the view itself is resized: 4 rows of 50 make it 200 high, without
    // margin or padding. Otherwise a row count already set is replaced, and the next `update`
    // divides the height by it.
    if (rowHeight_ > 0)
        getTableView()->setViewSize({getTableView()->getViewSize().width, rows * rowHeight_});
    else if (rows_ > 0)
        rows_ = rows;
}

Size GridViewBase::getScrollContentSize() const
{
    return getTableView()->getViewSize() - UI::getPaddingSize(padding_);
}

void GridViewBase::setViewSize(Size size)
{
    TTableView* table = getTableView();
    // Read before the resize. With a minimum offset of -600 and an offset of -450, 150 are hidden
    // above; if the new minimum is -500, the offset becomes -350.
    const float hiddenAbove = table->getOffset().y - table->getMinOffset().y;
    table->setViewSize(size);
    fitCellWidth();
    for (const Retained<TableCell>& cell : cells_) {
        cell->setContentSize({cellSize_.width, TUI::height(cell)});
        report(update_, cell);
    }
    // Follows the update hooks, which may change the heights it measures, and precedes
    // `setOffset`, because it returns to the start.
    table->reloadData();
    const Vec2 top = table->getMinOffset();
    table->setOffset({top.x, std::min(0.f, top.y + std::max(0.f, hiddenAbove))});
}

void GridViewBase::fitCellWidth()
{
    const Size room = getScrollContentSize();
    // A room of 320 with 3 columns and gaps of 10 gives cells of 100.
    cellSize_.width = (room.width - (columns_ - 1) * margin_.width) / columns_;
}

void GridViewBase::update()
{
    fitCellWidth();
    const Size room = getScrollContentSize();
    if (rowHeight_ > 0)
        cellSize_.height = rowHeight_;
    else if (rows_ > 0)
        cellSize_.height = (room.height - (rows_ - 1) * margin_.height) / rows_;
    else
        cellSize_.height = cells_.empty() ? 0 : TUI::height(cells_.front());

    // Starts after the cells already held, which are neither resized nor built again.
    for (int index = static_cast<int>(cells_.size()), count = count_ ? count_() : 0; index < count; ++index)
        createCell(index);
    getTableView()->reloadData();
}

void GridViewBase::createCell(int index)
{
    TableCell* cell = new_ ? new_(index) : TableCell::create();
    // Listed before the create hook runs, so the hook can already look the cell up by index.
    cells_.emplace_back(cell);
    // It has a parent only while it is built; the table attaches it again when it comes into sight.
    getTableView()->addChild(cell);
    cell->setContentSize(cellSize_);
    callIfSet(create_, cell, index);
    TUI::border(cell, Color::Blue);
    cell->removeFromParent(false);
}

void GridViewBase::refresh()
{
    clear();
    update();
}

void GridViewBase::clear()
{
    // Emptied first, so that the reload counts no cells and an unhighlight it causes finds no
    // index and calls no hook.
    cells_.clear();
    getTableView()->reloadData();
    getTableView()->removeAllChildren();
}

void GridViewBase::addCell(TableCell* cell)
{
    cells_.emplace_back(cell);
    getTableView()->reloadData();
}

void GridViewBase::removeCell(int index)
{
    if (getCell(index))
        cells_.erase(cells_.begin() + index);
    getTableView()->reloadData();
}

TableCell* GridViewBase::getCell(int index) const
{
    return index >= 0 && index < std::ssize(cells_) ? cells_[index].get() : nullptr;
}

int GridViewBase::getCellIndex(TableCell* cell) const
{
    const auto found = std::find(cells_.begin(), cells_.end(), cell);
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

void GridViewBase::scrollToTop()
{
    scrollInDuration(0, 0, kScrollSeconds);
}

void GridViewBase::scrollToBottom()
{
    getTableView()->animateOffset({}, kScrollSeconds);
}

void GridViewBase::scrollInDuration(int steps, float step, float seconds)
{
    const Vec2 top = getTableView()->getMinOffset();
    getTableView()->animateOffset({top.x, std::min(0.f, top.y + steps * (step != 0 ? step : rowHeight_))}, seconds);
}

Size GridViewBase::tableCellSizeForIndex(TTableView*, int index)
{
    return getCell(index) ? TUI::fullSize(getCell(index)) : Size();
}

void GridViewBase::report(const CellHook& hook, TableCell* cell) const
{
    if (const int index = getCellIndex(cell); index >= 0)
        callIfSet(hook, cell, index);
}

} // namespace tolvy

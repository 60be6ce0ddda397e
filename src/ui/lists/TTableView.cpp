/*
 * Shows a long list by attaching just the cells in or near the visible part, each placed in an
 * equal slot across the scroll axis. Measuring comes first: `_updateContentSize` settles the
 * column count and content size that `_offsetFromIndex` and `_indexFromOffset` divide by. The
 * table is its own scroll delegate, so a scroll arrives in `scrollViewDidScroll`, which moves
 * cells between the map of those in use and the free list and passes the event on. Touches
 * highlight one cell at a time, and a drag drops it, so that its release is no tap.
 */
#include "ui/lists/TTableView.h"

#include "platform/engine/Director.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr float kScrollToSeconds = 0.15f;
constexpr float kDragInches = 0.04375f;
// A view that is exactly three cells wide must not come out as 2.9999.
constexpr float kFitSlack = 0.001f;
constexpr size_t kMostFreeCells = 64;

/// How many whole lengths fit; none when the length is 0.
int wholeTimes(float room, float length)
{
    constexpr float kPlenty = 1e6f;
    // Clamped before the cast, since a float too large for an int has no defined result. The cast
    // cuts towards 0, so a point slightly before the first cell still counts as 0.
    return length > 0 ? static_cast<int>(std::clamp(room / length, -kPlenty, kPlenty)) : 0;
}

// A horizontal list is a vertical one mirrored in the diagonal, so the sums are written once.
Size mirrored(Size size, bool mirror)
{
    return mirror ? Size(size.height, size.width) : size;
}

Vec2 mirrored(Vec2 point, bool mirror)
{
    return mirror ? Vec2(point.y, point.x) : point;
}

} // namespace

TTableView* TTableView::create(TTableViewDataSource* source, Size viewSize, Node* container)
{
    auto* table = make<TTableView>(viewSize, container);
    table->setDataSource(source);
    if (source) {
        table->_updateCellPositions();
        table->_updateContentSize();
    }
    return table;
}

TTableView::TTableView(Size viewSize, Node* container) : TableScrollView(viewSize, container)
{
    setDirection(ScrollDirection::Vertical);
    setScrollDelegate(this);
}

void TTableView::setVerticalFillOrder(FillOrder order)
{
    if (std::exchange(fillOrder_, order) != order && !cellsInUse_.empty())
        reloadData();
}

void TTableView::setColCount(int count)
{
    columns_ = std::max(1, count);
    if (getDirection() == ScrollDirection::Both)
        _updateContentSize();
}

float TTableView::getTouchDistanceByInch() const
{
    const Director* director = Director::getInstance();
    // At a view scale of 2 and 160 dots per inch, 3.5 units are 7 pixels or 0.04375 inch, which
    // just does not pass for a drag.
    return touchDistance_.length() * director->getViewScale() / director->getView()->getDotsPerInch();
}

Size TTableView::scaledViewSize() const
{
    return {getViewSize().width / getContainer()->getScaleX(), getViewSize().height / getContainer()->getScaleY()};
}

void TTableView::_updateCellPositions()
{
    // Running sums with one entry more than there are cells: lengths of 100, 50 and 80 give 0,
    // 100, 150, 230.
    cellPositions_.assign(1, 0);
    for (int index = 0, count = cellCount(); index < count; ++index)
        cellPositions_.push_back(cellPositions_.back() +
                                 mirrored(source_->tableCellSizeForIndex(this, index), isHorizontal()).height);
}

Size TTableView::measureContent()
{
    const Size cell = mirrored(source_->cellSizeForTable(this), isHorizontal());
    const Size view = mirrored(scaledViewSize(), isHorizontal());
    if (getDirection() != ScrollDirection::Both)
        columns_ = std::max(1, wholeTimes(view.width + kFitSlack * cell.width, cell.width));
    // Rounds up, so 10 cells in 3 columns take 4 rows. The content is never smaller than the view,
    // which lets a short top-down list hang from the view's top.
    const int rows = (cellCount() + columns_ - 1) / columns_;
    return mirrored(Size(std::max(view.width, columns_ * cell.width), std::max(view.height, rows * cell.height)),
                    isHorizontal());
}

void TTableView::_updateContentSize()
{
    if (!source_)
        return;
    setContentSize(measureContent());
    // Jumps to the start only on the first layout, after a reload has reset `laidOutFor_`, or when
    // the direction has changed; an insertion keeps the scroll position.
    if (std::exchange(laidOutFor_, getDirection()) != getDirection())
        animateOffset({0, isHorizontal() ? 0 : getMinOffset().y}, 0);
}

// In a vertical content of 330 by 1000 with 3 columns and cells of 100 by 50, index 4 is row 1,
// column 1: x is 110 + 5, and y is 50, or 900 when filled from the top.
Vec2 TTableView::_offsetFromIndex(int index)
{
    const Size cell = source_->cellSizeForTable(this);
    const Size along = mirrored(cell, isHorizontal());
    const float slot = mirrored(getContentSize(), isHorizontal()).width / columns_;
    const int row = index / columns_;
    Vec2 corner =
        mirrored(Vec2(slot * (index % columns_) + (slot - along.width) / 2, row * along.height), isHorizontal());
    if (fillOrder_ == FillOrder::TopDown)
        corner.y = getContentSize().height - corner.y - cell.height;
    return corner;
}

int TTableView::_indexFromOffset(Vec2 point)
{
    // Undoes `_offsetFromIndex` in reverse order, so the flip comes before the mirroring.
    if (fillOrder_ == FillOrder::TopDown)
        point.y = getContentSize().height - point.y;
    point = mirrored(point, isHorizontal());
    const Size cell = mirrored(source_->cellSizeForTable(this), isHorizontal());
    const float slot = mirrored(getContentSize(), isHorizontal()).width / columns_;
    // Half the gap is taken off so that a column runs from one cell's left edge to the next. With
    // slots of 110 and cells of 100, x = 330 gives column 2; without it, it would give 3, a cell
    // of the next row.
    return wholeTimes(point.x - (slot - cell.width) / 2, slot) +
           wholeTimes(std::max(0.f, point.y), cell.height) * columns_;
}

TableCell* TTableView::cellAtIndex(int index) const
{
    const auto found = cellsInUse_.find(index);
    return found == cellsInUse_.end() ? nullptr : found->second.get();
}

TableCell* TTableView::dequeueCell()
{
    if (freeCells_.empty())
        return nullptr;
    TableCell* cell = freeCells_.front();
    // Retained before the free list lets go of it; the autorelease then keeps it alive long enough
    // for the caller to attach it.
    cell->retain();
    cell->autorelease();
    freeCells_.erase(freeCells_.begin());
    return cell;
}

void TTableView::showCell(int index, TableCell* cell)
{
    if (!cell)
        return;
    cellsInUse_[index] = cell;
    // A source may hand back the very cell that was just recycled. Left in the free list, it could
    // be dequeued for a second index while still shown.
    std::erase(freeCells_, cell);
    cell->setAnchor({});
    cell->setPosition(_offsetFromIndex(index));
    cell->setIndex(index);
    addChild(cell);
}

void TTableView::moveCellOutOfSight(int index)
{
    // The extracted entry keeps the cell alive to the end, even when the free list is full and
    // does not take it. The delegate hears of it before the cell is reset and detached.
    auto entry = cellsInUse_.extract(index);
    if (!entry)
        return;
    TableCell* cell = entry.mapped();
    if (delegate_)
        delegate_->tableCellWillRecycle(this, cell);
    if (freeCells_.size() < kMostFreeCells)
        freeCells_.emplace_back(cell);
    cell->reset();
    removeChild(cell, cleanupOnRecycle_);
}

void TTableView::shiftCells(int from, int by)
{
    // Works from the old map while a new one fills; shifted in place, cell 3 would overwrite cell
    // 4 before that had moved to 5.
    for (const auto& [index, cell] : std::exchange(cellsInUse_, {}))
        showCell(index >= from ? index + by : index, cell);
}

void TTableView::updateCellAtIndex(int index)
{
    if (index < 0 || index >= cellCount())
        return;
    moveCellOutOfSight(index);
    showCell(index, source_->tableCellAtIndex(this, index));
}

void TTableView::insertCellAtIndex(int index)
{
    if (index < 0 || index >= cellCount())
        return;
    // The source must already count the new cell. Sizes come first because `showCell` places cells
    // by them, and the shift then frees the index.
    _updateCellPositions();
    _updateContentSize();
    shiftCells(index, 1);
    showCell(index, source_->tableCellAtIndex(this, index));
}

void TTableView::removeCellAtIndex(int index)
{
    if (index >= cellCount() || !cellAtIndex(index))
        return;
    moveCellOutOfSight(index);
    _updateCellPositions();
    shiftCells(index, -1);
}

void TTableView::reloadData()
{
    laidOutFor_.reset();
    dropHighlight();
    while (!cellsInUse_.empty())
        moveCellOutOfSight(cellsInUse_.begin()->first);
    _updateCellPositions();
    // Returning to the start brings the visible cells in.
    _updateContentSize();
}

void TTableView::scrollViewDidScroll(TableScrollView* view)
{
    if (cellCount() == 0)
        return;
    if (delegate_)
        delegate_->scrollViewDidScroll(view);

    // The offset is the container's position, so its negative is the visible corner. With a
    // content height of 1000, a view of 400 and an offset of -600, y runs from 600 to 1000, and
    // top-down the first row comes from the upper edge.
    const Rect visible(-getOffset(), scaledViewSize());
    const bool isTopDown = fillOrder_ == FillOrder::TopDown;
    const int first = std::max(0, _indexFromOffset({visible.minX(), isTopDown ? visible.maxY() : visible.minY()}));
    const int last =
        std::min(cellCount() - 1, _indexFromOffset({visible.maxX(), isTopDown ? visible.minY() : visible.maxY()}));
    // Cells that left go first, so the source can dequeue them for those coming in. The map is
    // sorted, so only its ends need checking.
    while (!cellsInUse_.empty() && cellsInUse_.begin()->first < first)
        moveCellOutOfSight(cellsInUse_.begin()->first);
    while (!cellsInUse_.empty() && cellsInUse_.rbegin()->first > last)
        moveCellOutOfSight(cellsInUse_.rbegin()->first);
    for (int index = first; index <= last; ++index)
        updateCellAtIndex(index);
}

void TTableView::scrollTo(int index)
{
    if (index < 0 || index >= cellCount() || getDirection() == ScrollDirection::Both)
        return;
    const float length = mirrored(source_->tableCellSizeForIndex(this, index), isHorizontal()).height;
    const float start = mirrored(_offsetFromIndex(index), isHorizontal()).y;
    Vec2 offset = mirrored(getOffset(), isHorizontal());
    // Moves no further than needed. In a view of 400 at offset -100, a cell of 50 starting at 600
    // gives 400 - 600 - 50 = -250; a cell already in full view leaves the offset as it is.
    if (start < -offset.y)
        offset.y = -start;
    else
        offset.y = std::min(offset.y, mirrored(getViewSize(), isHorizontal()).height - start - length);
    if (const Vec2 target = mirrored(offset, isHorizontal()); target != getOffset())
        animateOffset(target, kScrollToSeconds);
}

TableCell* TTableView::cellUnder(Touch* touch)
{
    return source_ ? cellAtIndex(_indexFromOffset(getContainer()->toLocal(touch->location))) : nullptr;
}

void TTableView::dropHighlight()
{
    // Cleared before the call, so a delegate that reloads the table from here is not told twice.
    if (const Retained<TableCell> cell = std::exchange(touchedCell_, nullptr); cell && delegate_)
        delegate_->tableCellUnhighlight(this, cell);
}

bool TTableView::onTouchBegan(Touch* touch)
{
    // The same touch may be delivered again; it must not highlight a second time.
    if (touchSerial_ == touch->serial)
        return true;
    dropHighlight();
    if (!TableScrollView::onTouchBegan(touch))
        return false;
    touchSerial_ = touch->serial;
    touchedCell_ = cellUnder(touch);
    if (touchedCell_ && delegate_)
        delegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TTableView::onTouchMoved(Touch* touch)
{
    TableScrollView::onTouchMoved(touch);
    if (isTouchMoved())
        dropHighlight();
}

void TTableView::onTouchCancelled(Touch* touch)
{
    TableScrollView::onTouchCancelled(touch);
    dropHighlight();
}

void TTableView::onTouchEnded(Touch* touch)
{
    if (touchSerial_ != touch->serial)
        return;
    // The callbacks below may release the table, so it holds itself until the end.
    const Retained<TTableView> held = this;
    touchSerial_.reset();
    // Kept before `dropHighlight` clears it. It is null after a drag, and then no tap is reported.
    const Retained<TableCell> tapped = touchedCell_;
    dropHighlight();
    TableScrollView::onTouchEnded(touch);
    if (!isVisible())
        return;
    if (tapped && delegate_ && isInView(touch->location))
        delegate_->tableCellTouched(this, tapped);

    touchDistance_ = touch->location - touch->start;
    if (getTouchDistanceByInch() > kDragInches)
        stopAnimatedOffset();
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
    // Called through a copy, so the callback may replace `click_` while it runs.
    if (const ClickCallback click = click_)
        click(touch, cellUnder(touch));
    touchDistance_ = {};
}

Size TStackView::measureContent()
{
    return {scaledViewSize().width, std::max(scaledViewSize().height, totalHeight())};
}

Vec2 TStackView::_offsetFromIndex(int index)
{
    if (index < 0 || index + 1 >= std::ssize(cellPositions()))
        return {};
    // With positions 0, 100, 150, 230, cell 1 lies at 100 from the bottom up and at 230 - 150 = 80
    // from the top down.
    return {0, isTopDown() ? totalHeight() - cellPositions()[index + 1] : cellPositions()[index]};
}

int TStackView::_indexFromOffset(Vec2 point)
{
    // Finds the first start beyond the point and steps back one: with starts 0, 100, 150, a
    // distance of 130 stops at 150 and gives cell 1. A distance before the start gives 0.
    const auto next = std::ranges::upper_bound(cellPositions(), isTopDown() ? totalHeight() - point.y : point.y);
    return std::max(0, static_cast<int>(next - cellPositions().begin()) - 1);
}

} // namespace tolvy

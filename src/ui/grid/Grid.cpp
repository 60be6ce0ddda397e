/*
 * Takes cells one at a time and places them later in a single pass. Adding a cell puts it in the
 * active row at the current column and then moves on, wrapping to a new row and stepping over
 * columns that a cell from above still covers. `updateLayout` measures columns and rows, sizes the
 * node's free sides and gives each visible row its origin and the heights from there down.
 * `GridUtil` shifts nodes sideways after that, and a later layout places them afresh.
 */
#include "ui/grid/Grid.h"

#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

bool isShare(float length)
{
    return length > 0 && length <= 1;
}

// There is one gap fewer than there are lengths, hence the start at minus one spacing: 10, 20 and
// 30 with a spacing of 5 give -5 + 15 + 25 + 35 = 70.
float total(const std::vector<float>& lengths, float spacing)
{
    float sum = lengths.empty() ? 0 : -spacing;
    for (const float length : lengths)
        sum += length + spacing;
    return sum;
}

/// What the spacing and the lengths that are no shares leave of `room`.
float freeLength(float room, std::vector<float> lengths, float spacing)
{
    // `lengths` is a copy, so the caller keeps its shares. They count as 0 here, but their gaps
    // still count: 300 less 100, 0.5 and 0.5 at a spacing of 10 leaves 180.
    std::ranges::replace_if(lengths, isShare, 0.f);
    return room - total(lengths, spacing);
}

} // namespace

GridCell* Grid::add(const std::vector<Node*>& nodes, const std::vector<Vec2>& offsets, GridCellFormat* format)
{
    GridCell* cell = newCell(format);
    cell->add(nodes, offsets);
    nextCell(cell->getFormat()->colSpan);
    return cell;
}

void Grid::addCells(const std::vector<Node*>& nodes, GridCellFormat* format)
{
    for (Node* node : nodes)
        add(node, format);
}

void Grid::addSpace(float height)
{
    newRow(GridRowFormat::create()->setHeight(height));
    // Cells that span down from above stop reserving columns here, so the next cell starts a new
    // row at column 0.
    spans_.clear();
    activeRow_ = nullptr;
    column_ = 0;
}

Node* Grid::space(float width)
{
    Node* gap = Node::create();
    gap->setContentSize({width, 0});
    return gap;
}

GridRow* Grid::newRow(GridRowFormat* format)
{
    return rows_.emplace_back(make<GridRow>(format ? format : getDefaultRowFormat()));
}

GridRow* Grid::getActiveRow()
{
    if (!activeRow_)
        activeRow_ = newRow();
    return activeRow_;
}

GridCell* Grid::newCell(GridCellFormat* format)
{
    if (!format)
        format = cellFormat_ ? cellFormat_.get() : getCellFormat();
    auto* cell = make<GridCell>(getNode(), format, column_);
    getActiveRow()->addCell(cell);
    spans_.resize(columnCount());
    for (int column = column_; column < std::min(column_ + format->colSpan, columnCount()); ++column)
        spans_[column] = format->rowSpan;
    return cell;
}

void Grid::nextCell(int columns)
{
    spans_.resize(columnCount());
    column_ += columns - 1;
    // With three columns and a first cell of rowSpan 2, the counts after the third cell are 2, 1,
    // 1. The wrap lowers them to 1, 0, 0, so column 0 is passed over and the fourth cell lands in
    // column 1.
    do {
        if (++column_ >= columnCount()) {
            activeRow_ = nullptr;
            column_ = 0;
            for (int& span : spans_)
                --span;
        }
    } while (spans_[column_] > 0);
}

std::vector<GridRow*> Grid::getRows() const
{
    std::vector<GridRow*> visible(rows_.begin(), rows_.end());
    std::erase_if(visible, [](GridRow* row) { return row->getFormat()->hidden; });
    return visible;
}

// Counts visible rows only, unlike `removeRow`: with the first of two rows hidden, index 0 is the
// second row here and the first one there.
GridRow* Grid::getRow(int index) const
{
    const std::vector<GridRow*> visible = getRows();
    return index >= 0 && index < std::ssize(visible) ? visible[index] : nullptr;
}

void Grid::removeRow(int index)
{
    if (index < 0 || index >= getRowCount())
        return;
    // Erasing drops the reference in `rows_`; this one keeps the cells alive for the loop.
    const Retained<GridRow> row = rows_[index];
    rows_.erase(rows_.begin() + index);
    for (const GridCell* cell : row->getCells()) {
        for (Node* node : cell->getAllNodes())
            node->removeFromParent();
    }
}

void Grid::clear()
{
    if (getNode())
        getNode()->removeAllChildren();
    forgetRows();
}

void Grid::forgetRows()
{
    rows_ = {};
    spans_.clear();
    activeRow_ = nullptr;
    column_ = 0;
}

GridColumnFormat* Grid::getColumn(int index) const
{
    return index >= 0 && index < std::ssize(format_->columns) ? format_->columns[index].get() : nullptr;
}

GridRowFormat* Grid::getDefaultRowFormat() const
{
    // The row gets its own list of the same column formats: a change to a column's format reaches
    // existing rows, a new list from `setColumns` does not.
    return GridRowFormat::create()->set(format_->columns, format_->rowHeight, Align::Middle, format_->cellSpacing,
                                        false);
}

GridRowFormat* Grid::cloneLastRowFormat() const
{
    const std::vector<GridRow*> visible = getRows();
    return visible.empty() ? getDefaultRowFormat() : visible.back()->getFormat()->clone();
}

Size Grid::getInnerSize() const
{
    return TUI::size(getNode()) - UI::getPaddingSize(format_->gridPadding);
}

std::vector<float> Grid::getColumnWidths() const
{
    const GridColumns& columns = format_->columns;
    std::vector<float> widths;
    for (const GridColumnFormat* column : columns)
        widths.push_back(column->width);
    for (const GridRow* row : getRows()) {
        const std::vector<float> needed = row->getWidths();
        for (size_t i = 0; i < std::min(needed.size(), widths.size()); ++i) {
            // With limits of 50 and 120, a need of 30 gives 50 and one of 200 gives 120. A column
            // in which no cell needs room stays at 0, whatever its minimum.
            if (columns[i]->isResizable() && widths[i] < needed[i])
                widths[i] = columns[i]->correctWidth(needed[i]);
        }
    }
    if (!format_->isFixedWidth())
        return widths;

    // Each share is taken of what the earlier ones left, so a column at its limit passes the difference on.
    float free = freeLength(getInnerSize().width, widths, format_->cellSpacing.width);
    float sharesLeft = 1;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (const float share = widths[i]; isShare(share)) {
            // Of 200 free, two shares of 0.5, the first limited to 60, get 60 and then 0.5 / 0.5 *
            // 140 = 140. Once the shares have used up 1, later ones get 0 rather than a division
            // by zero.
            widths[i] = sharesLeft > 0 ? columns[i]->correctWidth(share / sharesLeft * free) : 0;
            free -= widths[i];
            sharesLeft -= share;
        }
    }
    return widths;
}

std::vector<float> Grid::getRowHeights() const
{
    std::vector<float> heights;
    for (GridRow* row : getRows())
        heights.push_back(row->getHeight());
    if (format_->isFixedHeight()) {
        const float free = freeLength(getInnerSize().height, heights, format_->cellSpacing.height);
        // Rows have no limits, so each share is taken of the same free height: 0.25 and 0.75 of
        // 200 are 50 and 150.
        for (float& height : heights)
            height *= isShare(height) ? free : 1;
    }
    return heights;
}

float Grid::getWidth(const std::vector<float>& widths) const
{
    return total(widths, format_->cellSpacing.width);
}

float Grid::getHeight(const std::vector<float>& heights) const
{
    return total(heights, format_->cellSpacing.height);
}

void Grid::updateLayout()
{
    Node* node = getNode();
    if (!node)
        return;
    const std::vector<float> widths = getColumnWidths();
    const std::vector<float> heights = getRowHeights();
    const Margins padding = format_->gridPadding;
    if (!format_->isFixedWidth())
        TUI::width(node, getWidth(widths) + padding.left + padding.right);
    if (!format_->isFixedHeight())
        TUI::height(node, getHeight(heights) + padding.top + padding.bottom, false, true);
    TUI::border(node, Color::Green);

    Vec2 origin(padding.left, padding.top);
    std::span<const float> fromHere = heights;
    // A cell's hook may add or remove rows, hence the copy. `heights` has entries for visible rows
    // only, so a hidden row must not use one up.
    for (GridRow* row : std::vector(rows_)) {
        if (row->getFormat()->hidden) {
            row->hide();
        } else if (!fromHere.empty()) {
            row->updateLayout(node, origin, widths, fromHere);
            origin.y += fromHere.front() + format_->cellSpacing.height;
            fromHere = fromHere.subspan(1);
        }
    }
}

void Grid::ensureVisible(Margins margins)
{
    GridUtil::ensureVisible(this, margins);
}

std::vector<Node*> GridUtil::getAllNodes(const GridRow* row)
{
    std::vector<Node*> nodes;
    for (const GridCell* cell : row->getCells())
        std::ranges::copy(cell->getNodes(), std::back_inserter(nodes));
    return nodes;
}

Node* GridUtil::getFirstNode(const GridRow* row)
{
    const std::vector<Node*> nodes = getAllNodes(row);
    return nodes.empty() ? nullptr : nodes.front();
}

Node* GridUtil::getLastNode(const GridRow* row)
{
    const std::vector<Node*> nodes = getAllNodes(row);
    return nodes.empty() ? nullptr : nodes.back();
}

float GridUtil::getDelta(const GridRow* row, Margins margins)
{
    Node* first = getFirstNode(row);
    if (!first)
        return 0;
    // The left edge is tested first, so a row that sticks out on both sides moves right.
    if (const float left = first->toWorld({}).x; left < margins.left)
        return margins.left - left;
    Node* last = getLastNode(row);
    const float limit = TUI::width(SceneManager::getInstance()->getActiveContent()) - margins.right;
    return std::min(0.f, limit - last->toWorld({}).x - TUI::fullWidth(last));
}

void GridUtil::ensureVisible(Grid* grid, Margins margins)
{
    // Each row moves by its own delta, so rows may no longer line up with one another.
    for (const GridRow* row : grid->rows_) {
        const float delta = getDelta(row, margins);
        for (Node* node : getAllNodes(row))
            TUI::left(node, TUI::left(node) + delta);
    }
}

} // namespace tolvy

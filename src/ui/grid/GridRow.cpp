/*
 * Measures the cells of a row and places their nodes. The grid first asks for widths and heights,
 * then passes the final ones back to `GridRow::updateLayout`, which turns them into one rectangle
 * per cell; the cell runs its hooks and sets its visible nodes side by side in it. Cells hold
 * their nodes weakly, so a node that is gone simply drops out.
 */
#include "ui/grid/GridRow.h"

#include "ui/layout/TUI.h"

#include <numeric>

namespace tolvy {
namespace {

/// The sum of `count` lengths from `first` on, as far as there are any.
float sum(std::span<const float> lengths, int first, int count)
{
    // Stops at the end of the lengths, so a span may reach past the last row or column: from index
    // 1, five of 50, 60 and 70 make 130.
    const auto at = [&](int index) { return lengths.begin() + std::min<ptrdiff_t>(index, std::ssize(lengths)); };
    return std::accumulate(at(first), at(first + count), 0.f);
}

} // namespace

void GridCell::add(const std::vector<Node*>& nodes, const std::vector<Vec2>& offsets)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        items_.push_back({nodes[i], i < offsets.size() ? offsets[i] : Vec2()});
        if (gridNode_)
            TUI::add(nodes[i], gridNode_);
    }
}

std::vector<Node*> GridCell::getAllNodes() const
{
    std::vector<Node*> nodes;
    for (const Item& item : items_) {
        if (item.node)
            nodes.push_back(item.node);
    }
    return nodes;
}

std::vector<Node*> GridCell::getNodes() const
{
    std::vector<Node*> nodes = getAllNodes();
    std::erase_if(nodes, [](Node* node) { return !node->isVisible(); });
    return nodes;
}

float GridCell::getContentWidth() const
{
    const std::vector<Node*> nodes = getNodes();
    float width = nodes.empty() ? 0 : -format_->spacing;
    for (Node* node : nodes)
        width += TUI::fullWidth(node) + format_->spacing;
    return width;
}

float GridCell::getContentHeight() const
{
    float height = std::max(0.f, format_->minHeight);
    for (Node* node : getNodes())
        height = std::max(height, TUI::fullHeight(node));
    // The maximum is applied last and wins: a minimum of 40 with a maximum of 30 gives 30.
    return format_->maxHeight > 0 ? std::min(height, format_->maxHeight) : height;
}

float GridCell::getFullHeight() const
{
    return format_->height > 0 ? format_->height : getContentHeight() + format_->padding.top + format_->padding.bottom;
}

float GridCell::getLeft(const Rect& rect) const
{
    // With 200 of room, content of 90 and padding of 10 and 20, the spare is 80: the content
    // starts at 10, 50 or 90. Content that is too wide makes the spare negative and, when centred,
    // sticks out on both sides.
    const float spare = rect.size.width - getFullWidth();
    return format_->padding.left + (format_->hAlign == Align::Left    ? 0
                                    : format_->hAlign == Align::Right ? spare
                                                                      : spare / 2);
}

float GridCell::getTop(const Rect& rect) const
{
    const float spare = rect.size.height - getContentHeight() - format_->padding.top - format_->padding.bottom;
    return format_->padding.top + (format_->vAlign == Align::Top      ? 0
                                   : format_->vAlign == Align::Bottom ? spare
                                                                      : spare / 2);
}

void GridCell::updateLayout(NodeRect* rect)
{
    // Taken out of the format before it runs, so cells that share the format do not run it again.
    // Both hooks come before placing, so nodes they add or hide are respected, but the rectangle
    // was measured earlier.
    if (const auto created = std::exchange(format_->createHook, nullptr))
        created(rect, this);
    if (format_->updateHook)
        format_->updateHook(rect, this);

    const Align code = format_->vAlign | Align::Left;
    float x = getLeft(rect->rect);
    int index = 0;
    for (const auto& [node, offset] : std::vector(items_)) {
        if (!node || !node->isVisible())
            continue;
        // An offset moves its own node only, since `x` advances by width and spacing alone.
        rect->relative(node, code, code, {x + offset.x, offset.y});
        x += TUI::fullWidth(node) + format_->spacing;
        if (format_->positionHook)
            format_->positionHook(index++, node);
    }
}

GridCell* GridRow::getCell(int column) const
{
    const auto found = std::ranges::find_if(cells_, [column](GridCell* cell) { return cell->getColumn() == column; });
    return found == cells_.end() ? nullptr : found->get();
}

GridCellFormat* GridRow::getDefaultCellFormat(int column) const
{
    const bool isColumn = column >= 0 && column < std::ssize(format_->columns);
    // The row's height is copied into the cell, so a cell with this format later cancels the row's
    // own in `getHeight`.
    return GridCellFormat::create()
        ->setVAlign(format_->rowAlignment)
        ->setHAlign(isColumn ? format_->columns[column]->alignment : Align::Center)
        ->setHeight(format_->height);
}

void GridRow::setHidden(bool hidden)
{
    format_->hidden = hidden;
    for (const GridCell* cell : cells_) {
        // This covers every node, so showing a row also reveals nodes that were hidden one by one.
        for (Node* node : cell->getAllNodes())
            node->setVisible(!hidden);
    }
}

float GridRow::getHeight()
{
    float highest = 0;
    for (const GridCell* cell : cells_) {
        // A cell with a height of its own cancels the row's for good.
        if (cell->getFormat()->height > 0)
            format_->height = 0;
        // A cell that spans rows does not make its first row higher, though its own height still
        // cancels the row's above.
        if (cell->getFormat()->rowSpan <= 1)
            highest = std::max(highest, cell->getFullHeight());
    }
    return format_->height > 0 ? format_->height : highest;
}

std::vector<float> GridRow::getWidths() const
{
    std::vector<float> widths;
    for (const GridCell* cell : cells_) {
        const int span = cell->getFormat()->colSpan;
        // Relies on cells being added from left to right, as a smaller size would cut off widths.
        // A cell spanning columns 0 and 1, then one 80 wide, give 0, 0, 80.
        widths.resize(cell->getColumn() + span);
        if (span == 1)
            widths.back() = cell->getFullWidth();
    }
    return widths;
}

void GridRow::updateLayout(Node* gridNode, Vec2 origin, std::span<const float> widths, std::span<const float> heights)
{
    const Size spacing = format_->cellSpacing;
    for (GridCell* cell : std::vector(cells_)) {
        const int column = cell->getColumn();
        const int columns = cell->getFormat()->colSpan;
        const int rows = cell->getFormat()->rowSpan;
        // A span takes in the gaps it covers: with widths 100, 50 and 80, a spacing of 10 and an
        // origin at 20, a cell over columns 1 and 2 starts at 130 and is 140 wide.
        NodeRect rect{gridNode,
                      {origin.x + sum(widths, 0, column) + spacing.width * column, origin.y,
                       sum(widths, column, columns) + spacing.width * (columns - 1),
                       sum(heights, 0, rows) + spacing.height * (rows - 1)}};
        cell->updateLayout(&rect);
    }
}

} // namespace tolvy

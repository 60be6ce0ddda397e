#pragma once

#include "ui/grid/GridFormats.h"

#include <span>

namespace tolvy {

/// Nodes side by side in one cell of a grid. Hidden nodes take no room.
class GridCell : public Ref {
public:
    GridCell(Node* gridNode, GridCellFormat* format, int column) : gridNode_(gridNode), format_(format), column_(column)
    {}

    GridCellFormat* getFormat() const { return format_; }
    int getColumn() const { return column_; }

    /// Null nodes are skipped. The offsets go with the nodes, and may be fewer.
    void add(const std::vector<Node*>& nodes, const std::vector<Vec2>& offsets = {});
    /// The visible ones.
    std::vector<Node*> getNodes() const;
    std::vector<Node*> getAllNodes() const;

    float getContentWidth() const;
    float getContentHeight() const;
    float getFullWidth() const { return getContentWidth() + format_->padding.left + format_->padding.right; }
    float getFullHeight() const;
    /// Where the content starts within a rectangle of that size.
    float getLeft(const Rect& rect) const;
    float getTop(const Rect& rect) const;

    void updateLayout(NodeRect* rect);

private:
    struct Item {
        Weak<Node> node;
        Vec2 offset;
    };

    Weak<Node> gridNode_;
    Retained<GridCellFormat> format_;
    int column_;
    std::vector<Item> items_;
};

/// One row of a grid: its cells, laid out by the row's format.
class GridRow : public Ref {
public:
    explicit GridRow(GridRowFormat* format) : format_(format) {}

    GridRowFormat* getFormat() const { return format_; }
    const std::vector<Retained<GridCell>>& getCells() const { return cells_; }
    /// The cell that starts in that column, or null.
    GridCell* getCell(int column) const;
    void addCell(GridCell* cell) { cells_.emplace_back(cell); }
    GridCellFormat* getDefaultCellFormat(int column) const;

    /// A hidden row is left out of the next layout.
    void show() { setHidden(false); }
    void hide() { setHidden(true); }
    void setHidden(bool hidden);

    float getHeight();
    /// What the cells need of each column; one that spans columns needs nothing.
    std::vector<float> getWidths() const;
    /// `heights` are this row's and those of the visible rows below it.
    void updateLayout(Node* gridNode, Vec2 origin, std::span<const float> widths, std::span<const float> heights);

private:
    Retained<GridRowFormat> format_;
    std::vector<Retained<GridCell>> cells_;
};

} // namespace tolvy

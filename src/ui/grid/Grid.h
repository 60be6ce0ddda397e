#pragma once

#include "ui/components/ComponentBase.h"
#include "ui/grid/GridRow.h"

namespace tolvy {

/// Lays nodes out in rows and columns. It is fed cell by cell, the way text is typed, and `updateLayout` then sizes
/// the grid's node and places everything in it.
class Grid : public ComponentBase {
public:
    /// With no format it has one automatic, centred column.
    static Grid* create(Node* node = nullptr, GridFormat* format = nullptr) { return build<Grid>(node, format); }
    Grid(Node* node, GridFormat* format) : ComponentBase(node), format_(format ? format : GridFormat::create()) {}

    GridFormat* getFormat() const { return format_; }
    /// The format of every cell that is added without one.
    void setCellFormat(GridCellFormat* format) { cellFormat_ = format; }
    /// A new format for the next cell, to change and pass to `add`.
    GridCellFormat* getCellFormat() { return getActiveRow()->getDefaultCellFormat(column_); }

    /// Adds one cell.
    GridCell* add(const std::vector<Node*>& nodes, const std::vector<Vec2>& offsets, GridCellFormat* format);
    GridCell* add(const std::vector<Node*>& nodes, GridCellFormat* format = nullptr) { return add(nodes, {}, format); }
    template <std::derived_from<Node> Kind>
    GridCell* add(Kind* node, GridCellFormat* format = nullptr)
    {
        return add(std::vector<Node*>{node}, format);
    }
    /// Adds a cell for each node.
    void addCells(const std::vector<Node*>& nodes, GridCellFormat* format = nullptr);
    /// Ends the row and adds an empty one.
    void addSpace(float height);
    /// An empty node, for a gap within a cell.
    static Node* space(float width);

    /// The visible ones.
    std::vector<GridRow*> getRows() const;
    GridRow* getRow(int index) const;
    /// Here hidden rows count too.
    int getRowCount() const { return static_cast<int>(rows_.size()); }
    void removeRow(int index);
    void clear();

    GridColumnFormat* getColumn(int index) const;
    GridRowFormat* getDefaultRowFormat() const;
    GridRowFormat* cloneLastRowFormat() const;
    Size getInnerSize() const;
    std::vector<float> getColumnWidths() const;
    std::vector<float> getRowHeights() const;
    float getWidth(const std::vector<float>& widths) const;
    float getHeight(const std::vector<float>& heights) const;

    void updateLayout();
    void ensureVisible(Margins margins);

    GridRow* newRow(GridRowFormat* format = nullptr);
    GridRow* getActiveRow();
    GridCell* newCell(GridCellFormat* format);
    void nextCell(int columns);

protected:
    void letGo() override { forgetRows(); }

private:
    friend class GridUtil;

    int columnCount() const { return std::max(1, static_cast<int>(format_->columns.size())); }
    void forgetRows();

    Retained<GridFormat> format_;
    Retained<GridCellFormat> cellFormat_;
    std::vector<Retained<GridRow>> rows_;
    /// For each column, how many more rows a cell from above still covers.
    std::vector<int> spans_;
    Retained<GridRow> activeRow_;
    int column_ = 0;
};

/// Finds the nodes in a grid's row.
class GridUtil {
public:
    /// The visible ones.
    static std::vector<Node*> getAllNodes(const GridRow* row);
    static Node* getFirstNode(const GridRow* row);
    static Node* getLastNode(const GridRow* row);
    /// How far the row has to move sideways to lie between the screen's margins.
    static float getDelta(const GridRow* row, Margins margins);
    static void ensureVisible(Grid* grid, Margins margins);
};

} // namespace tolvy

#pragma once

#include "platform/engine/scene/Node.h"
#include "ui/layout/Align.h"

// The settings of a grid, its columns, rows and cells. Every setter returns its format, so that calls chain.

namespace tolvy {

class GridCell;

/// A cell's rectangle, from the grid node's top-left corner with y down.
struct NodeRect {
    Node* node = nullptr;
    Rect rect;

    void set(Node* gridNode, const Rect& box) { *this = {gridNode, box}; }
    static Vec2 getRelativePos(Align code, const Rect& box) { return box.origin + pointOf(code, box.size); }
    static float getRelativePosX(Align code, const Rect& box) { return getRelativePos(code, box).x; }
    static float getRelativePosY(Align code, const Rect& box) { return getRelativePos(code, box).y; }
    /// Puts a point of a child of the grid node on a point of the rectangle.
    void relative(Node* child, Align nodeCode, Align rectCode, Vec2 offset = {}) const;
};

/// A column's width, alignment and title.
struct GridColumnFormat : Ref {
    static GridColumnFormat* create() { return make<GridColumnFormat>(); }

    GridColumnFormat* set(float newWidth, Align newAlignment, const std::string& newTitle = {});
    GridColumnFormat* setWidth(float value) { return width = value, this; }
    GridColumnFormat* setMinWidth(float value) { return minWidth = value, this; }
    GridColumnFormat* setMaxWidth(float value) { return maxWidth = value, this; }
    GridColumnFormat* setAlignment(Align value) { return alignment = value, this; }
    GridColumnFormat* setTitle(const std::string& value) { return title = value, this; }

    bool isResizable() const { return width == 0; }
    float correctWidth(float wanted) const;

    /// 0 is as wide as the widest cell; up to 1 is a share of what a fixed-width grid has free.
    float width = 0;
    float minWidth = 0;
    float maxWidth = 0;
    Align alignment = Align::None;
    std::string title;
};

using GridColumns = std::vector<Retained<GridColumnFormat>>;

/// Which sides of the grid's node are the caller's to set.
enum class GridFixed { None, Width, Height, Both };

/// The whole grid: its columns, row height, padding and spacing, and which of its sides are fixed.
struct GridFormat : Ref {
    static GridFormat* create() { return make<GridFormat>()->setColumnCount(1); }

    GridFormat* setColumnFormats(GridColumns value) { return columns = std::move(value), this; }
    /// A missing width is automatic, a missing alignment the centre.
    GridFormat* setColumns(const std::vector<float>& widths, const std::vector<Align>& alignments = {});
    GridFormat* setColumnCount(int count, Align alignment = Align::Center);
    GridFormat* setRowHeight(float value) { return rowHeight = value, this; }
    GridFormat* setVAlign(Align value) { return vAlign = value, this; }
    GridFormat* setGridPadding(Margins value) { return gridPadding = value, this; }
    GridFormat* setCellPadding(Margins value) { return cellPadding = value, this; }
    GridFormat* setCellSpacing(Size value) { return cellSpacing = value, this; }
    GridFormat* fixed(GridFixed value) { return fixedSides = value, this; }

    bool isFixedWidth() const { return fixedSides == GridFixed::Width || fixedSides == GridFixed::Both; }
    bool isFixedHeight() const { return fixedSides == GridFixed::Height || fixedSides == GridFixed::Both; }

    GridColumns columns;
    float rowHeight = 0;
    Margins gridPadding;
    Size cellSpacing;
    GridFixed fixedSides = GridFixed::None;
    // Kept for the caller; the layout does not read these two.
    Align vAlign = Align::Middle;
    Margins cellPadding;
};

/// A row's columns, height, alignment and spacing.
struct GridRowFormat : Ref {
    static GridRowFormat* create() { return make<GridRowFormat>(); }
    GridRowFormat* clone() const { return make<GridRowFormat>(*this); }

    GridRowFormat* set(GridColumns newColumns, float newHeight, Align alignment, Size spacing, bool isHidden);
    GridRowFormat* setColumns(GridColumns value) { return columns = std::move(value), this; }
    GridRowFormat* setHeight(float value) { return height = value, this; }
    GridRowFormat* setRowAlignment(Align value) { return rowAlignment = value, this; }
    GridRowFormat* setCellSpacing(Size value) { return cellSpacing = value, this; }

    GridColumns columns;
    Align rowAlignment = Align::Middle;
    /// 0 is as high as the highest cell; up to 1 is a share of what a fixed-height grid has free.
    float height = 0;
    Size cellSpacing;
    bool hidden = false;
};

/// A cell's spans, alignment, padding and size, and the hooks that may place its nodes.
struct GridCellFormat : Ref {
    using LayoutHook = std::function<void(NodeRect*, GridCell*)>;

    static GridCellFormat* create() { return make<GridCellFormat>(); }
    /// Without the hooks.
    GridCellFormat* clone() const;

    GridCellFormat* set(Margins newPadding, float newHeight, float newSpacing, Align horizontal, Align vertical,
                        int rows, int columns, float lowest, float highest);
    GridCellFormat* setPadding(Margins value) { return padding = value, this; }
    GridCellFormat* setSpacing(float value) { return spacing = value, this; }
    GridCellFormat* setHeight(float value) { return height = value, this; }
    GridCellFormat* setMinHeight(float value) { return minHeight = value, this; }
    GridCellFormat* setMaxHeight(float value) { return maxHeight = value, this; }
    GridCellFormat* setHAlign(Align value) { return hAlign = value, this; }
    GridCellFormat* setVAlign(Align value) { return vAlign = value, this; }
    GridCellFormat* setRowSpan(int value) { return rowSpan = std::max(1, value), this; }
    GridCellFormat* setColSpan(int value) { return colSpan = std::max(1, value), this; }
    /// Runs once, for the first cell that is laid out with this format.
    GridCellFormat* onCreate(LayoutHook hook) { return createHook = std::move(hook), this; }
    GridCellFormat* onUpdate(LayoutHook hook) { return updateHook = std::move(hook), this; }
    GridCellFormat* onPosition(std::function<void(int, Node*)> hook) { return positionHook = std::move(hook), this; }

    /// Top and bottom make the cell higher, but do not move its nodes.
    Margins padding;
    float spacing = 0;
    float height = 0;
    float minHeight = 0;
    float maxHeight = 0;
    Align hAlign = Align::Left;
    Align vAlign = Align::Middle;
    int rowSpan = 1;
    int colSpan = 1;
    LayoutHook createHook;
    LayoutHook updateHook;
    std::function<void(int, Node*)> positionHook;
};

} // namespace tolvy

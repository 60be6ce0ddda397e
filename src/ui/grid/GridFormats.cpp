/*
 * Fills in the grid's formats and does their arithmetic: limiting a column's width and aligning a
 * node to a cell's rectangle. The combined setters overwrite all the values they cover, so single
 * settings belong after them.
 */
#include "ui/grid/GridFormats.h"

#include "ui/layout/TUI.h"

namespace tolvy {

void NodeRect::relative(Node* child, Align nodeCode, Align rectCode, Vec2 offset) const
{
    // A rectangle at y 50, 40 high, has its middle at 70; a child 20 high aligned by its middle
    // starts at 60, before the label correction.
    Vec2 corner = getRelativePos(rectCode, rect) + offset - pointOf(nodeCode, TUI::fullSize(child));
    if (hasPart(nodeCode, Align::Middle))
        corner.y += TUI::labelCorrection(child);
    TUI::alignTopLeft(child, corner);
}

GridColumnFormat* GridColumnFormat::set(float newWidth, Align newAlignment, const std::string& newTitle)
{
    return setWidth(newWidth)->setMinWidth(0)->setMaxWidth(0)->setAlignment(newAlignment)->setTitle(newTitle);
}

float GridColumnFormat::correctWidth(float wanted) const
{
    // Shares and 0 pass through without limits.
    if (wanted <= 1)
        return wanted;
    return minWidth > wanted ? minWidth : maxWidth > 0 ? std::min(wanted, maxWidth) : wanted;
}

GridFormat* GridFormat::setColumns(const std::vector<float>& widths, const std::vector<Align>& alignments)
{
    columns.clear();
    // The longer list sets the number of columns: one width and two alignments make two columns,
    // the second automatic.
    for (size_t i = 0; i < std::max(widths.size(), alignments.size()); ++i) {
        columns.emplace_back(GridColumnFormat::create()->set(i < widths.size() ? widths[i] : 0,
                                                             i < alignments.size() ? alignments[i] : Align::Center));
    }
    return this;
}

GridFormat* GridFormat::setColumnCount(int count, Align alignment)
{
    return setColumns({}, std::vector(static_cast<size_t>(std::max(count, 0)), alignment));
}

GridRowFormat* GridRowFormat::set(GridColumns newColumns, float newHeight, Align alignment, Size spacing, bool isHidden)
{
    // This only records the flag; the nodes themselves are hidden by the next
    // `Grid::updateLayout`.
    hidden = isHidden;
    return setColumns(std::move(newColumns))->setHeight(newHeight)->setRowAlignment(alignment)->setCellSpacing(spacing);
}

GridCellFormat* GridCellFormat::clone() const
{
    return make<GridCellFormat>(*this)->onCreate({})->onUpdate({})->onPosition({});
}

GridCellFormat* GridCellFormat::set(Margins newPadding, float newHeight, float newSpacing, Align horizontal,
                                    Align vertical, int rows, int columns, float lowest, float highest)
{
    setPadding(newPadding)->setHeight(newHeight)->setSpacing(newSpacing)->setHAlign(horizontal)->setVAlign(vertical);
    return setRowSpan(rows)->setColSpan(columns)->setMinHeight(lowest)->setMaxHeight(highest);
}

} // namespace tolvy

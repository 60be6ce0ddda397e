/*
 * Lays nodes out in rows with a cursor: add places a node at the cursor and then steps past it,
 * rightwards or leftwards by the sign. Row height and columns affect only what is added or centred
 * afterwards, so they are set first.
 */
#include "ui/layout/LayoutStack.h"

#include "ui/layout/TUI.h"

namespace tolvy {

LayoutStack* LayoutStack::create(Node* parent, float rowHeight, Vec2 start, Direction direction)
{
    auto* stack = build<LayoutStack>(parent);
    stack->start_ = stack->cursor_ = start;
    stack->rowHeight_ = rowHeight;
    stack->sign_ = static_cast<float>(direction);
    return stack;
}

LayoutStack* LayoutStack::fromRight(Node* parent, float rowHeight, Vec2 start)
{
    return create(parent, rowHeight, {TUI::width(parent) - start.x, start.y}, Direction::RightToLeft);
}

void LayoutStack::center(int rows, float offset)
{
    start_.y = (TUI::height(getNode()) - static_cast<float>(rows) * rowHeight_) / 2;
    cursor_.y = start_.y + offset;
}

void LayoutStack::add(Node* node, Align nodeCode, Align rowCode, Vec2 offset, int column)
{
    if (column > 0 && column <= std::ssize(columns_))
        cursor_.x = start_.x + columns_[column - 1];
    TUI::add(node, getNode());
    const float inRow = pointOf(rowCode, {0, rowHeight_}).y;
    TUI::relative(node, nodeCode | (sign_ > 0 ? Align::Left : Align::Right), Align::TopLeft,
                  cursor_ + Vec2(sign_ * offset.x, inRow + offset.y));
    // From x 200, an offset of 5 and a node 100 wide move the cursor to 305, or to 95 when running
    // from the right.
    addSpace(offset.x + TUI::fullWidth(node));
    maxX_ = std::max(maxX_, cursor_.x);
}

void LayoutStack::autosize()
{
    TUI::width(getNode(), maxX_);
    // A row that has been started counts in full: with rows of 40 from y 0, two finished rows give
    // 80, and one more node makes it 120.
    TUI::height(getNode(), cursor_.y + (cursor_.x != start_.x ? rowHeight_ : 0), false, true);
}

} // namespace tolvy

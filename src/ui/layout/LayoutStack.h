#pragma once

#include "ui/components/ComponentBase.h"
#include "ui/layout/Align.h"

namespace tolvy {

/// Places nodes in a parent like words on a page, from the left or from the right. Points count from the parent's
/// top-left corner.
class LayoutStack : public ComponentBase {
public:
    enum class Direction { RightToLeft = -1, LeftToRight = 1 };

    static LayoutStack* create(Node* parent, float rowHeight, Vec2 start = {},
                               Direction direction = Direction::LeftToRight);
    static LayoutStack* fromLeft(Node* parent, float rowHeight, Vec2 start = {})
    {
        return create(parent, rowHeight, start);
    }
    /// Here `start.x` counts from the right edge.
    static LayoutStack* fromRight(Node* parent, float rowHeight, Vec2 start = {});
    using ComponentBase::ComponentBase;

    /// Starts so that this many rows are centred vertically.
    void center(int rows, float offset = 0);
    void setRowHeight(float height) { rowHeight_ = height; }
    /// Where the columns start, from the start of the row; `add` counts them from 1.
    void setColumns(std::vector<float> columns) { columns_ = std::move(columns); }
    void setX(float x) { cursor_.x = start_.x + sign_ * x; }
    void addSpace(float width) { cursor_.x += sign_ * width; }
    void newLine() { cursor_ = {start_.x, cursor_.y + rowHeight_}; }

    void add(Node* node, Align nodeCode, Align rowCode, Vec2 offset = {}, int column = 0);
    void addTop(Node* node, Vec2 offset = {}, int column = 0) { add(node, Align::Top, Align::Top, offset, column); }
    void addCenter(Node* node, Vec2 offset = {}, int column = 0)
    {
        add(node, Align::Middle, Align::Middle, offset, column);
    }
    void addBottom(Node* node, Vec2 offset = {}, int column = 0)
    {
        add(node, Align::Bottom, Align::Bottom, offset, column);
    }

    /// Sizes the parent to what has been added.
    void autosize();

private:
    Vec2 start_;
    Vec2 cursor_;
    float rowHeight_ = 0;
    float maxX_ = 0;
    float sign_ = 1;
    std::vector<float> columns_;
};

} // namespace tolvy

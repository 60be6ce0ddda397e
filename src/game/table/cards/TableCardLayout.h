/*
 * Describes a set by card width, offsets, direction and alignment, and answers with sizes and
 * places relative to an origin. The count and the card's shape are set after creation and have to
 * be there before a size or a centred place is asked for, since both are computed afresh from them
 * on each call.
 */
#pragma once

#include "game/table/cards/Cards.h"

namespace tolvy {

/// Places the cards of a set around an origin, without a node. The table itself uses `Cards`.
class TableCardLayout : public Ref {
public:
    /// With `perLine` 0 all cards are in one line.
    static TableCardLayout* create(float cardWidth, Size offset, CardLines direction, Align alignment, int perLine)
    {
        return make<TableCardLayout>(cardWidth, offset, direction, alignment, perLine);
    }
    static auto hleft(float width, Size offset, int perLine)
    {
        return create(width, offset, CardLines::Rows, Align::Left, perLine);
    }
    static auto hright(float width, Size offset, int perLine)
    {
        return create(width, offset, CardLines::Rows, Align::Right, perLine);
    }
    static auto hcenter(float width, Size offset, int perLine)
    {
        return create(width, offset, CardLines::Rows, Align::Center, perLine);
    }
    // The cards of a line run downwards, and further lines follow to the right.
    static auto vleft(float width, Size offset, int perLine)
    {
        return create(width, offset, CardLines::Columns, Align::Left, perLine);
    }
    static auto vright(float width, Size offset, int perLine)
    {
        return create(width, offset, CardLines::Columns, Align::Right, perLine);
    }

    TableCardLayout(float cardWidth, Size offset, CardLines direction, Align alignment, int perLine)
        : cardSize_(cardWidth, 0),
          offset_(offset),
          inRows_(direction == CardLines::Rows),
          alignment_(alignment),
          perLine_(perLine)
    {}

    // Rows aligned left or right do not depend on the count; centred sets and columns do.
    void setCount(int count) { count_ = count; }
    /// Takes the shape of a card; the width stays.
    void setSize(Size card) { cardSize_.height = card.width > 0 ? card.height * cardSize_.width / card.width : 0; }
    Size getSize() const;
    Vec2 getPos(int index) const;
    Vec2 getPos(int column, int row) const;
    Vec2 getPos(Vec2 corner, Align point) const { return corner + plainPointOf(point, cardSize_); }

private:
    // The height is 0 until setSize derives it: a card of 100 by 140 at a width of 50 gives 70.
    Size cardSize_;
    Size offset_;
    bool inRows_;
    Align alignment_;
    // Tested for being above 0 before each division.
    int perLine_;
    int count_ = 0;
};

} // namespace tolvy

/*
 * Computes the size of a set and the place of each card from the count and the offsets alone, with
 * nothing stored per card.
 */
#include "game/table/cards/TableCardLayout.h"

namespace tolvy {

Size TableCardLayout::getSize() const
{
    const int along = perLine_ > 0 ? std::min(perLine_, count_) : count_;
    const int lines = perLine_ > 0 ? count_ / perLine_ + (count_ % perLine_ != 0) : 1;
    return cardSize_ +
           Size(((inRows_ ? along : lines) - 1) * offset_.width, ((inRows_ ? lines : along) - 1) * offset_.height);
}

Vec2 TableCardLayout::getPos(int index) const
{
    const int along = perLine_ > 0 ? index % perLine_ : index;
    const int line = perLine_ > 0 ? index / perLine_ : 0;
    return inRows_ ? getPos(along, line) : getPos(line, along);
}

Vec2 TableCardLayout::getPos(int column, int row) const
{
    const Vec2 place{column * offset_.width, row * offset_.height};
    // Centres columns on the origin's height: 5 cards with a step of 20 are shifted by 40, from
    // -40 to 40.
    const float lift = inRows_ ? 0 : (count_ - 1) * offset_.height / 2;
    switch (alignment_) {
    case Align::Center: return place - getSize().center();
    // Runs leftwards: with a step of 30, column 2 lies at -60.
    case Align::Right: return {-place.x, place.y - lift};
    case Align::Left: return {place.x, place.y - lift};
    default: return place;
    }
}

} // namespace tolvy

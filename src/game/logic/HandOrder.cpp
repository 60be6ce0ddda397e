/*
 * Rebuilds the arrangements on each update and steps through those that exist.
 */
#include "game/logic/HandOrder.h"

#include "game/logic/HandPicker.h"

namespace tolvy {

HandOrder* HandOrder::create(const CardList& cards)
{
    return make<HandOrder>(cards);
}

void HandOrder::update(const CardList& cards)
{
    Hand* custom = index_ == kCustom ? Hand::create(cards, false) : nullptr;
    Hand* byRank = Hand::create(cards);
    Hand* best = HandPicker::getBestOrder(cards);
    orders_ = {custom, byRank, Hand::equals(best, byRank) ? nullptr : best};
}

Hand* HandOrder::next()
{
    // Skips empty slots and wraps round; it ends because the order by rank is always there.
    do
        moveNext();
    while (!orders_[index_]);
    return orders_[index_];
}

} // namespace tolvy

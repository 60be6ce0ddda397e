#include "game/table/cards/CardPack.h"

namespace tolvy {

Size CardPack::getCardSize()
{
    static Size cardSize;
    if (cardSize.width == 0)
        cardSize = TableCard::create()->getContentSize();
    // Without its picture a card has no size, and nothing could be scaled by it.
    return cardSize.width > 0 ? cardSize : Size(1, 1);
}

void CardPack::initCards()
{
    all_.clear();
    for (int i = 0; i < kCards; ++i) {
        TableCard* card = all_.emplace_back(TableCard::create());
        card->setAnchor({0.5f, 0.5f});
        parent_->addChild(card);
    }
    reset();
}

void CardPack::reset()
{
    taken_ = 0;
    for (TableCard* card : all_) {
        card->setVisible(false);
        card->setOpacity(255);
    }
}

CardViews CardPack::takeCards(int count)
{
    CardViews cards;
    while (std::ssize(cards) < count && taken_ < all_.size())
        cards.push_back(all_[taken_++]);
    return cards;
}

} // namespace tolvy

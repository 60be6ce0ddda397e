#pragma once

#include "game/table/cards/TableCard.h"

namespace tolvy {

/// The 52 card views of a table, which are handed out one by one and all come back at once.
class CardPack : public Ref {
public:
    static constexpr int kCards = 52;
    static constexpr int kCardsInHand = 13;

    static CardPack* create(Node* parent) { return make<CardPack>(parent); }
    explicit CardPack(Node* parent) : parent_(parent) {}

    /// Unscaled, as the card back's picture has it.
    static Size getCardSize();
    static Size getCardSize(float width) { return getCardSize() * getCardScale(width); }
    static float getCardScale(float width) { return width / getCardSize().width; }
    static float getCardScale(Size size) { return getCardScale(size.width); }
    static std::string getCardAsset(const CardData* value)
    {
        return TableCard::getFaceName(value, TableCard::Style::Table);
    }

    void initCards();
    void reset();
    /// As many as are left, at most.
    CardViews takeCards(int count);
    const std::vector<Retained<TableCard>>& getAll() const { return all_; }

private:
    Node* parent_;
    std::vector<Retained<TableCard>> all_;
    size_t taken_ = 0;
};

} // namespace tolvy

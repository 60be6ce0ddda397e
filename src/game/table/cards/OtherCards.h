#pragma once

#include "game/table/cards/TableCards.h"
#include "platform/engine/nodes/Label.h"

namespace tolvy {

class GameTable;

/// An opponent's hand: a face-down pile with a count on it. Its top cards take the values of whatever is played.
class OtherCards : public TableCards {
public:
    static OtherCards* create(GameTable* table, CardsFormat* format) { return make<OtherCards>(table, format); }
    OtherCards(GameTable* table, CardsFormat* format);

    void setCardCount(int count) override;
    void increaseCardCount(int by) override { setCardCount(count_ + by); }
    void updateCardCount() override;

    void placeAgain() override;
    void addCard(TableCard* card, bool attach) override;
    CardViews takeCards(const CardList& values) override;
    ScriptAction* stack() override;
    ScriptAction* spread() override;

private:
    Retained<Sprite> badge_;
    Retained<Label> countLabel_;
    int count_ = 0;
};

} // namespace tolvy

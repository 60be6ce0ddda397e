#pragma once

#include "game/logic/HandOrder.h"
#include "game/logic/PlayHand.h"
#include "game/table/cards/TableCards.h"

namespace tolvy {

class TableSeat;
struct Touch;

/// The player's own hand. A tap raises a card and completes the selection where it can; a drag moves a card.
class MyCards : public TableCards {
public:
    static MyCards* create(TableSeat* seat, CardsFormat* format) { return make<MyCards>(seat, format); }
    MyCards(TableSeat* seat, CardsFormat* format);

    void setCardValues(const CardList& values) override;
    /// A selected card stands raised.
    Vec2 restingPlace(TableCard* card, int slot) const override;
    using TableCards::restingPlace;
    CardViews takeCards(const CardList& values) override;
    /// Goes on to the next arrangement.
    void sort() override;
    void setCustomOrder(TableCard* card, int index);
    void cancelDrag();
    void whenStacked() { settle(fold()); }
    void whenSpread() { settle(reveal()); }

    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool canSelectCard() const;
    /// The topmost one at a point of the world, or null.
    TableCard* getCardAt(Vec2 point) const;
    PlayHand* getSelection() const { return selection_; }
    /// The selected cards, or all when none is selected; null unless they make a hand.
    Hand* getDiscardHand() const;

    void selectCard(CardData* value);
    void deselectCard(CardData* value);
    void toggleCardSelection(CardData* value);
    void clearSelection();
    void setSelection(const RetainedCards& values);
    void onSelectionChanged(Callback hook) { selectionChanged_ = std::move(hook); }

private:
    /// Takes the card to where it rests now that it is selected or not.
    void lift(const CardData* value);
    void settle(ScriptAction* turn);
    void quickSelect(CardData* tapped);
    void whenSelectionChanged() const;

    bool whenTouched(const Touch* touch);
    void whenMoved(const Touch* touch);
    void whenReleased(const Touch* touch);

    TableSeat* seat_;
    Retained<PlayHand> selection_ = PlayHand::create({});
    Retained<HandOrder> order_ = HandOrder::create({});
    Callback selectionChanged_;
    bool selectable_ = false;

    TableCard* touched_ = nullptr;
    Vec2 lastTouch_;
    bool dragging_ = false;
    int dragStart_ = -1;
};

} // namespace tolvy

#pragma once

#include "game/table/cards/Cards.h"
#include "game/table/cards/TableCard.h"
#include "ui/actions/ScriptAction.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// A row of cards. It only says where they go: the views stay children of the deck, whose pack keeps them alive.
class TableCards : public Node {
public:
    static TableCards* create(CardsFormat* format) { return make<TableCards>(format); }
    explicit TableCards(CardsFormat* format) : layout_(Cards::create(this, format)) {}

    Cards* getLayout() const { return layout_; }
    Size getCardSize() const { return layout_->getFormat()->cardSize; }
    const CardViews& getCards() const { return cards_; }
    int size() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    /// By number and suit; null when the row has no such card.
    TableCard* getCard(const CardData* value) const;
    CardViews getCards(const CardList& values) const;
    CardList getCardValues() const { return TableCard::getValues(cards_); }
    /// -1 when the row does not have it.
    int indexOf(const TableCard* card) const;

    void hideCards() { setCardsVisible(false); }
    void showCards() { setCardsVisible(true); }
    void clear();
    virtual void sort();
    void setCards(CardViews cards) { cards_ = std::move(cards); }
    virtual void setCardValues(const CardList& values);
    /// With `attach` the view becomes the row's child, and stays where it is on screen.
    virtual void addCard(TableCard* card, bool attach = false);
    void removeCard(TableCard* card) { std::erase(cards_, card); }
    /// Gives up the views of cards that are being played.
    virtual CardViews takeCards(const CardList& values);

    // The steps of the table's scripts. The row is laid out when a step is made; its cards move when it runs.
    ScriptAction* reveal();
    ScriptAction* fold();
    virtual ScriptAction* stack();
    virtual ScriptAction* spread();
    ScriptAction* reorder();
    /// Without a duration the cards are put in place at once.
    ScriptAction* arrange(float duration, float stagger);
    /// Puts the cards at once where they rest, and in the row's size, for a row that has moved or whose cards have
    /// another size. The row stays laid out for as many cards as before, since the cards still on their way count.
    virtual void placeAgain();

    /// Where a card of the row rests, in its parent's space and once it has the row's size: on that slot, or on the
    /// first while the row is gathered. The first arrangement, the placing again and every flight that lands on the
    /// row all ask here.
    virtual Vec2 restingPlace(TableCard* card, int slot) const;
    /// On the card's own slot.
    Vec2 restingPlace(TableCard* card) const { return restingPlace(card, indexOf(card)); }
    /// Takes the card to where it rests, on its own slot or on the one given. The place is asked for again in every
    /// frame, so a card still on its way when the screen changes shape lands where the row now lies.
    Tween* flyHome(TableCard* card, float seconds, int slot = kOwnSlot) const;
    /// Takes the card to the row's size, as the row has it in every frame.
    Tween* growHome(float seconds) const;
    /// The cards that land from now on lie on the first slot, until the row is next arranged.
    void gather() { gathered_ = true; }

    void onSizeChanged(Callback hook) { sizeChanged_ = std::move(hook); }
    void onCardChanged(Callback hook) { cardChanged_ = std::move(hook); }
    void whenSizeChanged() const;
    void whenCardChanged() const;

    // Only an opponent's row shows a count.
    virtual void setCardCount(int /*count*/) {}
    virtual void increaseCardCount(int /*by*/) {}
    void decreaseCardCount(int by) { increaseCardCount(-by); }
    virtual void updateCardCount() {}

protected:
    /// Puts the cards over all else on the table, the last on top.
    void raiseCards() const;

    CardViews cards_;

private:
    static constexpr int kOwnSlot = -1;

    void setCardsVisible(bool visible);
    void pileUp();

    Retained<Cards> layout_;
    Callback sizeChanged_;
    Callback cardChanged_;
    bool gathered_ = false;
};

} // namespace tolvy

/*
 * Turns touches on the player's own cards into a selection or a new order. A touch that stays
 * short of the scroll threshold is a tap, which toggles a card and lets quickSelect complete the
 * choice; a longer one is a drag, which moves the card from slot to slot. The selection and the
 * order hold values beside the card views, so a change of the hand has to reach all three. Where a
 * card rests is read from the selection, which must therefore change before a card is lifted.
 */
#include "game/table/cards/MyCards.h"

#include "core/util/Log.h"
#include "game/logic/HandPicker.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"

namespace tolvy {
namespace {

constexpr float kSelectedRise = 30;
constexpr float kRiseSeconds = 0.1f;

} // namespace

MyCards::MyCards(TableSeat* seat, CardsFormat* format) : TableCards(format), seat_(seat)
{
    TouchHandler* touches = TouchHandler::create();
    touches->swallows = true;
    touches->began = [this](Touch* touch) { return whenTouched(touch); };
    touches->moved = [this](Touch* touch) { whenMoved(touch); };
    touches->ended = [this](Touch* touch) { whenReleased(touch); };
    touches->cancelled = [this](Touch*) { cancelDrag(); };
    addListener(touches);
}

void MyCards::setCardValues(const CardList& values)
{
    TableCards::setCardValues(values);
    // Both are built anew, so an earlier selection is dropped without a call of the selection hook
    // here.
    selection_ = PlayHand::create(values);
    order_ = HandOrder::create(values);
}

CardViews MyCards::takeCards(const CardList& values)
{
    // Comes first, while the views of the selected cards are still in the hand and can be lowered.
    clearSelection();
    selection_->remove(values);
    order_->update(selection_->getCards());
    return TableCards::takeCards(values);
}

void MyCards::sort()
{
    debug("MyCards::sort");
    clearSelection();
    if (const Hand* next = order_->next()) {
        setCards(getCards(next->getCards()));
        reorder()->run();
    }
}

void MyCards::setCustomOrder(TableCard* card, int index)
{
    // A drag within one slot ends here, so it does not start a new layout with every move.
    if (indexOf(card) < 0 || indexOf(card) == index)
        return;
    removeCard(card);
    // The size is the one after the removal: of 13 cards 12 are left, and index 12 puts the card
    // last.
    cards_.insert(cards_.begin() + std::clamp(index, 0, size()), card);
    order_->setCustomOrder(getCardValues());
    spread()->run();
}

void MyCards::cancelDrag()
{
    touched_ = nullptr;
    // After a tap there was no drag, so the selection that the tap has just made survives the
    // release.
    if (!std::exchange(dragging_, false))
        return;
    clearSelection();
    spread()->run();
}

void MyCards::settle(ScriptAction* turn)
{
    turn->run();
    arrange(0, 0)->run();
}

// The selection

bool MyCards::canSelectCard() const
{
    return selectable_ && !empty() && seat_->getTable()->isPlaying();
}

TableCard* MyCards::getCardAt(Vec2 point) const
{
    // Searched from the last card back, so that where cards overlap the later one is hit.
    const auto found =
        std::find_if(cards_.rbegin(), cards_.rend(), [point](Node* card) { return card->containsWorldPoint(point); });
    return found == cards_.rend() ? nullptr : *found;
}

Hand* MyCards::getDiscardHand() const
{
    const Hand* selected = selection_->getSelectedHand();
    Hand* hand = Hand::create(selected->empty() ? selection_->getCards() : selected->getCards());
    return hand->canPlay() ? hand : nullptr;
}

Vec2 MyCards::restingPlace(TableCard* card, int slot) const
{
    const Vec2 place = TableCards::restingPlace(card, slot);
    return selection_->isSelected(card->getValue()) ? place + Vec2(0, kSelectedRise) : place;
}

void MyCards::lift(const CardData* value)
{
    if (TableCard* card = getCard(value))
        NodeAction::create(card, flyHome(card, kRiseSeconds)->eased(Effects::settle()))->run();
}

void MyCards::selectCard(CardData* value)
{
    if (selection_->select(value))
        lift(value);
}

void MyCards::deselectCard(CardData* value)
{
    if (selection_->deselect(value))
        lift(value);
}

void MyCards::toggleCardSelection(CardData* value)
{
    selection_->isSelected(value) ? deselectCard(value) : selectCard(value);
    whenSelectionChanged();
}

void MyCards::clearSelection()
{
    // A copy, because the loop below still needs the cards after deselectAll has emptied the
    // selection.
    const RetainedCards selected = selection_->getSelectedHand()->getCards();
    if (selected.empty())
        return;
    selection_->deselectAll();
    for (const CardData* value : selected)
        lift(value);
    whenSelectionChanged();
}

void MyCards::setSelection(const RetainedCards& values)
{
    clearSelection();
    selection_->setSelection(values);
    for (const CardData* value : values)
        lift(value);
    SoundMap::play(Sound::SelectCards);
    whenSelectionChanged();
}

void MyCards::quickSelect(CardData* tapped)
{
    if (!selection_->isSelected(tapped))
        return;
    const GameTable* table = seat_->getTable();
    // Out of turn there is nothing to beat, so cards chosen ahead are completed as for a free
    // lead.
    const Hand* toBeat = table->getSeats()->isMyTurn() ? table->getData()->getLastHand() : nullptr;
    const Hand* hand = toBeat ? HandPicker::getHandAgainst(selection_, toBeat) : HandPicker::getHandToPlay(selection_);
    if (!hand && !toBeat && HandPicker::canFormHand(selection_))
        hand = selection_->getSelectedHand();
    // When no hand can be made, only the tapped card stays selected and any others go down.
    setSelection(hand ? hand->getCards() : CardList{tapped});
}

void MyCards::whenSelectionChanged() const
{
    callIfSet(selectionChanged_);
}

// The finger

bool MyCards::whenTouched(const Touch* touch)
{
    // During a drag another touch is refused, since it would replace the card and the point that
    // the drag works with.
    if (dragging_ || !canSelectCard())
        return false;
    touched_ = getCardAt(touch->location);
    lastTouch_ = touch->location;
    return touched_ != nullptr;
}

void MyCards::whenMoved(const Touch* touch)
{
    TableCard* card = touched_;
    if (!card || !canSelectCard())
        return;
    if (!dragging_) {
        // The last touch stays at the starting point until the threshold is passed, so slow moves
        // add up and the card then catches up with the finger at once.
        if ((touch->location - lastTouch_).length() < AppSettings::getInstance()->getFloat(Setting::ScrollThreshold))
            return;
        dragging_ = true;
        dragStart_ = indexOf(card);
    }
    const int index = getLayout()->getIndex(card);
    // Clear of the set, the card goes back to the slot it had when the drag began.
    setCustomOrder(card, index < 0 ? dragStart_ : index);
    // The new order may just have started a move of this card to its slot, which would pull
    // against the finger.
    card->halt();
    TableDeck::raise(card);
    const Node* deck = card->getParent();
    card->setPosition(card->getPosition() + deck->toLocal(touch->location) - deck->toLocal(lastTouch_));
    lastTouch_ = touch->location;
}

void MyCards::whenReleased(const Touch* touch)
{
    if (touched_ && !dragging_ && canSelectCard() && touched_->containsWorldPoint(touch->location)) {
        CardData* tapped = touched_->getValue();
        toggleCardSelection(tapped);
        quickSelect(tapped);
    }
    cancelDrag();
}

} // namespace tolvy

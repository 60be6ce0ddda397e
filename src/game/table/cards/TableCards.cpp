/*
 * Keeps an ordered list of card views and turns places in that list into positions on screen,
 * through a layout that has to be told first how many cards to lay out for. Flights, the
 * arrangement and the placing again all ask restingPlace, so they agree on where a card belongs.
 * The gathered flag sends every card to the first slot until arrange or clear drops it. Taking a
 * card off the list leaves its view as it is.
 */
#include "game/table/cards/TableCards.h"

#include "game/logic/Hand.h"
#include "game/table/Steps.h"
#include "game/table/cards/TableDeck.h"

namespace tolvy {
namespace {

// A pile rises by one layer for every two cards.
constexpr float kLayerHeight = 4;
constexpr float kLayerSeconds = 0.05f;

} // namespace

TableCard* TableCards::getCard(const CardData* value) const
{
    const auto found =
        std::ranges::find_if(cards_, [value](TableCard* card) { return CardData::equals(card->getValue(), value); });
    return found == cards_.end() ? nullptr : *found;
}

int TableCards::indexOf(const TableCard* card) const
{
    const auto found = std::ranges::find(cards_, card);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

// The views come in the order of the values. A value that the row lacks is skipped, and one listed
// twice gives its view once.
CardViews TableCards::getCards(const CardList& values) const
{
    CardViews views;
    for (const CardData* value : values) {
        if (TableCard* card = getCard(value); card && std::ranges::count(views, card) == 0)
            views.push_back(card);
    }
    return views;
}

void TableCards::setCardsVisible(bool visible)
{
    for (TableCard* card : cards_)
        card->setVisible(visible);
}

void TableCards::clear()
{
    // Hiding walks the list, so it has to come before the list is emptied.
    hideCards();
    cards_.clear();
    gathered_ = false;
    layout_->update(0);
    setCardCount(0);
}

void TableCards::sort()
{
    std::ranges::stable_sort(
        cards_, [](TableCard* a, TableCard* b) { return Hand::compare(a->getValue(), b->getValue()) < 0; });
}

void TableCards::setCardValues(const CardList& values)
{
    // The shorter of the two lists sets the end: with 3 values for 5 cards, the last 2 cards keep
    // theirs.
    for (size_t i = 0; i < std::min(values.size(), cards_.size()); ++i)
        cards_[i]->setValue(values[i]);
}

void TableCards::addCard(TableCard* card, bool attach)
{
    cards_.push_back(card);
    if (attach)
        TUI::add(card, this);
}

CardViews TableCards::takeCards(const CardList& values)
{
    // Raised while the row is still whole, so the cards taken keep their order among themselves
    // when they leave.
    raiseCards();
    CardViews taken = getCards(values);
    for (TableCard* card : taken)
        removeCard(card);
    return taken;
}

void TableCards::raiseCards() const
{
    std::ranges::for_each(cards_, TableDeck::raise);
}

ScriptAction* TableCards::reveal()
{
    return step::call([this] { std::ranges::for_each(cards_, &TableCard::reveal); });
}

ScriptAction* TableCards::fold()
{
    return step::call([this] {
        showCards();
        std::ranges::for_each(cards_, &TableCard::fold);
    });
}

ScriptAction* TableCards::stack()
{
    // Whether the row is empty is asked when the step is made, not when it runs.
    return empty() ? step::nothing() : step::call([this] { pileUp(); });
}

void TableCards::pileUp()
{
    layout_->update(1);
    // With 5 cards the layers run 0, 1, 1, 2, 2, so the cards rise by 0, 4, 4, 8 and 8. They start
    // 2 * 4 / 2 = 4 below the slot, which centres the finished pile on it.
    const int layers = size() / 2;
    for (int i = 0; i < size(); ++i) {
        TableCard* card = cards_[i];
        const int layer = (i + 1) / 2;
        card->setCardSize(getCardSize());
        card->setRotation(0);
        card->setPosition(layout_->getPos(0, card) - Vec2(0, layers * kLayerHeight / 2));
        card->runAction(act::moveBy(layer * kLayerSeconds, {0, layer * kLayerHeight}));
    }
    whenSizeChanged();
}

ScriptAction* TableCards::spread()
{
    return arrange(step::seconds(Setting::SpreadSeconds), step::seconds(Setting::SpreadStagger));
}

ScriptAction* TableCards::reorder()
{
    return arrange(step::seconds(Setting::SpreadSeconds), 0);
}

void TableCards::placeAgain()
{
    layout_->updateLayout();
    for (TableCard* card : cards_) {
        card->setCardSize(getCardSize());
        card->setPosition(restingPlace(card));
    }
}

Vec2 TableCards::restingPlace(TableCard* card, int slot) const
{
    // The place of a card depends on its size, so it is taken at the size that the card has once it is home.
    const Vec2 scale{card->getScaleX(), card->getScaleY()};
    card->setCardSize(getCardSize());
    const Vec2 place = layout_->getPos(gathered_ ? 0 : std::max(0, slot), card);
    // The scale is put back because flights ask for the place while the card may still be growing.
    card->setScale(scale.x, scale.y);
    return place;
}

Tween* TableCards::flyHome(TableCard* card, float seconds, int slot) const
{
    // With an own slot the index is looked up anew, so a card whose row is sorted in mid-flight
    // turns to its new slot. With a given slot the card need not be in the row yet.
    return act::moveTo(seconds, [this, card, slot, home = card->getPosition()]() mutable {
        // A card that the row gives up on the way keeps to the last place that it had.
        if (slot != kOwnSlot || indexOf(card) >= 0)
            home = restingPlace(card, slot == kOwnSlot ? indexOf(card) : slot);
        return home;
    });
}

Tween* TableCards::growHome(float seconds) const
{
    return act::scaleTo(seconds, [this] { return CardPack::getCardScale(getCardSize()); });
}

ScriptAction* TableCards::arrange(float duration, float stagger)
{
    if (empty())
        return step::nothing();
    // Must be dropped before any place is asked for, or all the cards would go to the first slot.
    gathered_ = false;
    layout_->update(size());
    SpawnAction* moves = step::together({step::call([this] { raiseCards(); }, Key::RestackStep)});
    for (int i = 0; i < size(); ++i) {
        TableCard* card = cards_[i];
        card->setCardSize(getCardSize());
        card->setVisible(true);
        card->setRotation(0);
        // The stagger lengthens the flights and does not delay them: with a duration of 0.3 and a
        // stagger of 0.1, the third card flies for 0.5 seconds.
        if (duration <= 0)
            card->setPosition(restingPlace(card, i));
        else
            moves->add(NodeAction::create(card, flyHome(card, duration + i * stagger)->eased(Effects::settle()),
                                          Formats::format(Key::ArrangeCardStep, i)));
    }
    return moves;
}

void TableCards::whenSizeChanged() const
{
    callIfSet(sizeChanged_);
}

void TableCards::whenCardChanged() const
{
    callIfSet(cardChanged_);
}

} // namespace tolvy

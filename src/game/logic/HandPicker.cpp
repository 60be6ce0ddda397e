/*
 * Turns a selection, and the hand on the table if there is one, into a hand to propose, and splits
 * cards into groups. Proposals come from the completions of `PlayHand`, taken in order of
 * preference, with null for nothing to propose. The groupings take hands out of a `Hand` one after
 * another, so each search sees only what the earlier ones left.
 */
#include "game/logic/HandPicker.h"

#include <algorithm>

namespace tolvy {
namespace {

Hand* firstOf(std::initializer_list<Hand*> candidates)
{
    for (Hand* hand : candidates) {
        if (hand)
            return hand;
    }
    return nullptr;
}

} // namespace

bool HandPicker::canFormHand(const PlayHand* cards)
{
    return cards->getThong(Hand::kAnyLength) || cards->getBo() || cards->getSanh(Hand::kAnyLength);
}

Hand* HandPicker::getHandToPlay(const PlayHand* cards)
{
    const Hand* selected = cards->getSelectedHand();
    if (selected->size() <= 1)
        return nullptr;
    // A pair that could grow into either a four of a kind or four pairs does not yet say which.
    if (selected->isBo(2))
        return cards->getThong(4) ? nullptr : cards->getTuquy();
    if (selected->isBo(3))
        return cards->getTuquy();
    // A 3 and a 7 span five ranks and ask for the straight between them; two neighbours span only
    // two, too short for a straight, and give null.
    if (!selected->hasDoi())
        return cards->getSanhTrong();
    return firstOf({cards->getThong(4), cards->getThong(3)});
}

Hand* HandPicker::getHandAgainst(const PlayHand* cards, const Hand* table)
{
    if (!table || table->empty()) {
        const Hand* selected = cards->getSelectedHand();
        return selected->canPlay() ? Hand::create(selected->getCards()) : nullptr;
    }
    const CardData* target = table->getHighestCard();

    // Rung for rung the ladder of `Hand::canPlayAgainst`.
    if (table->isThong(4))
        return cards->getThong(4, target);
    if (table->isTuquy())
        return firstOf({cards->getThong(4), cards->getTuquy(target)});
    if (table->isThong(3))
        return firstOf({cards->getThong(4), cards->getTuquy(), cards->getThong(3, target)});
    if (table->isBo2(2))
        return firstOf({cards->getThong(4), cards->getTuquy(), cards->getBo(2, target)});
    if (table->isRac2())
        return firstOf({cards->getThong(4), cards->getTuquy(), cards->getThong(3), cards->getBo(1, target)});

    if (table->isThong())
        return cards->getThong(table->rankCount(), target);
    if (table->isSanh())
        return cards->getSanh(table->size(), target);
    // A single counts as a set of size 1, so it needs no branch of its own.
    return cards->getBo(table->size(), target);
}

bool HandPicker::canFormHandAgainst(const PlayHand* cards, const Hand* table)
{
    return getHandAgainst(cards, table) != nullptr;
}

bool HandPicker::hasHandAgainst(const PlayHand* cards, const Hand* table)
{
    const CardList all = cards->getCards();
    PlayHand trial(all);
    // A hand that beats the table has at least one card, so trying each card alone misses none.
    // Working on `trial` leaves the caller's selection as it was.
    return std::ranges::any_of(all, [&](CardData* card) {
        trial.setSelection({card});
        return canFormHandAgainst(&trial, table);
    });
}

Hand* HandPicker::getBestOrder(const CardList& cards)
{
    Hand* arranged = Hand::create({}, false);
    Hand rest(cards);
    // This ends because each hand found has at least one card, which then leaves `rest`.
    while (const Hand* best = rest.getBestHand()) {
        arranged->addCards(best->getCards());
        rest.removeCards(best->getCards());
    }
    return arranged;
}

HandList HandPicker::extractThoi(Hand* hand)
{
    HandList groups;
    const auto extract = [&](const HandList& found) {
        for (Hand* group : found) {
            hand->removeCards(group->getCards());
            groups.push_back(group);
        }
    };
    extract(hand->getSanh(Hand::kAceRank + 1));
    extract(hand->get6Doi());
    // Longer runs go first: a search for four pairs would break up a run of five and leave a pair
    // over.
    extract(hand->getThong(5));
    extract(hand->getThong(4));
    extract(hand->getTuquy());
    extract(hand->getThong(3));
    // Four 2s have left by now, as a four of a kind or within six pairs, so at most three are
    // found.
    if (Hand* twos = hand->getBo2())
        groups.push_back(twos);
    return groups;
}

} // namespace tolvy

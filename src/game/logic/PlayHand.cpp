/*
 * Moves cards between the selected and the remaining hand, and completes the selection into sets,
 * straights and runs of pairs. A completion starts from a scratch `Hand` copied from the
 * selection, and `fillRank` adds unselected cards to it rank by rank. The search therefore changes
 * neither of the two hands, and its result is a separate hand.
 */
#include "game/logic/PlayHand.h"

namespace tolvy {
namespace {

bool moveCard(CardData* card, Hand& from, Hand& to)
{
    if (!from.hasCard(card))
        return false;
    // Added first, since `from` may be the card's only holder.
    to.add(card);
    return from.remove(card);
}

void moveAll(Hand& from, Hand& to)
{
    to.addCards(from.getCards());
    from.clear();
}

// With a target, `hand` must not be empty, since its highest card would be null.
bool tops(const Hand& hand, const CardData* target)
{
    return !target || Hand::compare(hand.getHighestCard(), target) > 0;
}

} // namespace

PlayHand* PlayHand::create(const CardList& cards)
{
    return make<PlayHand>(cards);
}

PlayHand::PlayHand(const CardList& cards) : selected_(Hand::create({})), remaining_(Hand::create(cards)) {}

CardList PlayHand::getCards() const
{
    CardList cards = selected_->getCards();
    cards.insert(cards.end(), remaining_->getCards().begin(), remaining_->getCards().end());
    return cards;
}

bool PlayHand::select(CardData* card)
{
    return moveCard(card, *remaining_, *selected_);
}

bool PlayHand::deselect(CardData* card)
{
    return moveCard(card, *selected_, *remaining_);
}

void PlayHand::selectAll()
{
    moveAll(*remaining_, *selected_);
}

void PlayHand::deselectAll()
{
    moveAll(*selected_, *remaining_);
}

void PlayHand::setSelection(const CardList& cards)
{
    // The list may be the selection's own.
    const RetainedCards wanted(cards);
    deselectAll();
    for (CardData* card : wanted)
        select(card);
}

void PlayHand::remove(const CardList& cards)
{
    const RetainedCards leaving(cards);
    selected_->removeCards(leaving);
    remaining_->removeCards(leaving);
}

/// Brings one rank of `hand` to exactly `n` cards out of the unselected ones; false when that cannot be done.
bool PlayHand::fillRank(Hand& hand, int rank, int n, const CardData* target) const
{
    // If the rank already has more than `n` cards, the count asked for is negative and nothing is
    // added; if too few are unselected, nothing is added either. A failed call thus leaves `hand`
    // as it was, which the loops of `getStraight` rely on.
    hand.addCards(remaining_->getCards(rank, n - hand.countOf(rank), target));
    return hand.countOf(rank) == n;
}

Hand* PlayHand::getBo() const
{
    const int held = selected_->size() + remaining_->countOf(selected_->getLowestRank());
    return held >= 2 ? getBo(held) : nullptr;
}

Hand* PlayHand::getBo(int n, const CardData* target) const
{
    if (selected_->getRankSpan() != 1)
        return nullptr;
    Hand set(selected_->getCards());
    return fillRank(set, set.getLowestRank(), n, target) && tops(set, target) ? Hand::create(set.getCards()) : nullptr;
}

// Take length 3, the 5 of diamonds as target and a 4 selected: the 5 of hearts tops the target,
// and the run then reaches down to a 3. With only the 5 of clubs, it must climb on to a 6.
Hand* PlayHand::getStraight(int n, int length, const CardData* target) const
{
    if (selected_->empty())
        return nullptr;
    Hand run(selected_->getCards());
    const auto take = [&](int rank, const CardData* toTop) {
        return rank <= Hand::kAceRank && fillRank(run, rank, n, toTop);
    };
    const auto isShort = [&] { return length == Hand::kAnyLength || run.getRankSpan() < length; };

    for (int rank = selected_->getLowestRank(); rank <= selected_->getHighestRank(); ++rank) {
        if (!take(rank, target))
            return nullptr;
    }
    // Climb only as far as the target demands, then spend low cards before high ones.
    while (!tops(run, target)) {
        if (!isShort() || !take(run.getHighestRank() + 1, target))
            return nullptr;
    }
    // The descent ends below the 3 at the latest: rank -1 counts 0 cards, so `take` fails.
    while (isShort() && take(run.getLowestRank() - 1, nullptr)) {
    }
    while (isShort() && take(run.getHighestRank() + 1, nullptr)) {
    }

    const int span = run.getRankSpan();
    // This also turns down a selection wider than `length`: with a span of 5 and a length of 3, no
    // loop above shortens the run.
    const bool complete = span >= Hand::kShortestRun && (length == Hand::kAnyLength || span == length);
    return complete ? Hand::create(run.getCards()) : nullptr;
}

} // namespace tolvy

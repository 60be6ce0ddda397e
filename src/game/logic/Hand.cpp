/*
 * Files cards by rank and suit in the order of play, tells what hand they form, finds hands within
 * them and judges what beats what. `add` records a card in `cards_`, in its slot of `places_` and
 * in the count of its rank, while `lowest_` and `highest_` follow the extremes. The tests and
 * searches then work mostly from the counts and bounds. Only `places_` keeps the cards alive; the
 * other members borrow them, so a change to one must be matched in all.
 */
#include "game/logic/Hand.h"

#include <algorithm>

namespace tolvy {
namespace {

constexpr int kCardsInSixPairs = 12;
/// The 3, which has rank 0; the ranks of the numbers up to the king follow from it.
constexpr int kLowestNumber = 3;

bool isLower(const CardData* a, const CardData* b)
{
    return Hand::compare(a, b) < 0;
}

} // namespace

Hand* Hand::create(const CardList& cards, bool sorted)
{
    return make<Hand>(cards, sorted);
}

Hand::Hand(const CardList& cards, bool sorted) : sorted_(sorted)
{
    cards_.reserve(cards.size());
    addCards(cards);
}

// The king, 13, gives 10, which leaves 11 and 12 for the ace and the 2. Nothing is checked: an
// unknown number, -1, gives -4, so validate a card before its rank indexes a table.
int Hand::getRankValue(int number)
{
    switch (number) {
    case CardData::kAce: return kAceRank;
    case CardData::kTwo: return kTwoRank;
    default: return number - kLowestNumber;
    }
}

int Hand::getSuiteValue(Suit suit)
{
    switch (suit) {
    case Suit::Spades: return 1;
    case Suit::Clubs: return 2;
    case Suit::Diamonds: return 3;
    case Suit::Hearts: return 4;
    default: return 0;
    }
}

int Hand::compare(const CardData* a, const CardData* b)
{
    const int byRank = getRankValue(a) - getRankValue(b);
    const int difference = byRank != 0 ? byRank : getSuiteValue(a) - getSuiteValue(b);
    return (difference > 0) - (difference < 0);
}

void Hand::sortCards(CardList& cards)
{
    std::sort(cards.begin(), cards.end(), isLower);
}

bool Hand::equals(const Hand* a, const Hand* b)
{
    if (!a || !b)
        return a == b;
    return std::ranges::equal(a->cards_, b->cards_, [](auto* x, auto* y) { return CardData::equals(x, y); });
}

void Hand::add(CardData* card)
{
    // This check must come before the indexing below: an unknown suit has the value 0 and would
    // give place -1.
    if (!card || !card->isValid() || hasCard(card))
        return;
    const int rank = getRankValue(card);
    places_[rank][getSuiteValue(card) - 1] = card;
    ++counts_[rank];
    cards_.insert(sorted_ ? std::upper_bound(cards_.begin(), cards_.end(), card, isLower) : cards_.end(), card);
    widenBounds(card);
}

void Hand::addCards(const CardList& cards)
{
    for (CardData* card : cards)
        add(card);
}

bool Hand::remove(const CardData* card)
{
    CardData* held = findCard(card);
    if (!held)
        return false;
    cards_.erase(std::find(cards_.begin(), cards_.end(), held));
    // The card taken out may have been a bound, so both are worked out again from the cards left;
    // an emptied hand keeps null.
    lowest_ = highest_ = nullptr;
    for (CardData* other : cards_)
        widenBounds(other);
    const int rank = getRankValue(card);
    --counts_[rank];
    // Released last, since this may be the final hold on the card, and `card` may be that very
    // object, still read for its rank and suit.
    places_[rank][getSuiteValue(card) - 1].reset();
    return true;
}

void Hand::removeCards(const CardList& cards)
{
    // The list may be this hand's own, and the hand the only holder of its cards.
    for (CardData* card : RetainedCards(cards))
        remove(card);
}

void Hand::setCards(const CardList& cards)
{
    // `analyze` passes `cards_` itself, which `clear` empties; the copy preserves the list and
    // keeps its cards alive until they are filed again.
    const RetainedCards kept(cards);
    clear();
    addCards(kept);
}

void Hand::clear()
{
    lowest_ = highest_ = nullptr;
    cards_.clear();
    counts_.fill(0);
    for (auto& rank : places_)
        std::ranges::fill(rank, nullptr);
}

void Hand::widenBounds(CardData* card)
{
    if (!lowest_ || isLower(card, lowest_))
        lowest_ = card;
    if (!highest_ || isLower(highest_, card))
        highest_ = card;
}

CardData* Hand::findCard(const CardData* card) const
{
    return card && card->isValid() ? places_[getRankValue(card)][getSuiteValue(card) - 1].get() : nullptr;
}

int Hand::rankCount() const
{
    return kRankCount - static_cast<int>(std::ranges::count(counts_, 0));
}

bool Hand::isRun(int n, int length) const
{
    // A 2 is never part of a run.
    const int span = getRankSpan();
    // For single cards, 3, 4, 6 fail here, with a span of 4 but a size of 3.
    if (span < kShortestRun || size() != span * n || getHighestRank() == kTwoRank)
        return false;
    // Size alone can mislead: 3, 3, 4, 6 are four cards over a span of four, yet there is no 5.
    for (int rank = getLowestRank(); rank <= getHighestRank(); ++rank) {
        if (countOf(rank) != n)
            return false;
    }
    return length == kAnyLength || span == length;
}

bool Hand::canPlayAgainst(const Hand* table) const
{
    if (!table || table->empty())
        return canPlay();
    if (empty())
        return false;
    // The highest card alone decides: a straight up to the 8 of hearts tops one up to the 8 of
    // diamonds, whatever lies below.
    const bool higher = isLower(table->highest_, highest_);

    // The ladder of cuts: three pairs cut a 2; a four of a kind cuts those and a pair of 2s; four pairs cut them all.
    if (table->isThong(4))
        return isThong(4) && higher;
    if (table->isTuquy())
        return isThong(4) || (isTuquy() && higher);
    if (table->isThong(3))
        return isThong(4) || isTuquy() || (isThong(3) && higher);
    if (table->isBo2(2))
        return isThong(4) || isTuquy() || (isBo(2) && higher);
    if (table->isRac2())
        return isThong(4) || isTuquy() || isThong(3) || (isRac() && higher);

    // Everything else yields only to a higher hand of its own kind and size.
    if (table->isThong())
        return isThong(table->rankCount()) && higher;
    if (table->isSanh())
        return isSanh(table->size()) && higher;
    if (table->isBo())
        return isBo(table->size()) && higher;
    return isRac() && higher;
}

bool Hand::hasBo(int n) const
{
    return std::ranges::any_of(counts_, [n](int count) { return count >= n; });
}

bool Hand::hasRun(int n, int length) const
{
    // A gap resets the count, and the loop stops once the run is long enough, before a later gap
    // could wipe it out.
    int ranks = 0;
    for (int rank = 0; rank <= kAceRank && ranks < length; ++rank)
        ranks = countOf(rank) >= n ? ranks + 1 : 0;
    return ranks >= length;
}

bool Hand::has6Doi() const
{
    int pairs = 0;
    for (int count : counts_)
        pairs += count / 2;
    return pairs == 6;
}

CardList Hand::getCardsOfRank(int rank) const
{
    CardList cards;
    if (countOf(rank) == 0)
        return cards;
    for (CardData* card : places_[rank]) {
        if (card)
            cards.push_back(card);
    }
    return cards;
}

CardList Hand::getCards(int rank, int count, const CardData* target) const
{
    if (count <= 0 || countOf(rank) < count)
        return {};
    CardList cards = getCardsOfRank(rank);
    if (target) {
        const auto last = cards.begin() + (count - 1);
        // With the spade, diamond and heart of a rank, a `count` of 2 and the diamond as target,
        // `last` is the diamond and `topping` the heart, so the result is spade and heart. Were
        // the target the club, `last` would top it already and stay.
        const auto topping = std::upper_bound(last, cards.end(), target, isLower);
        if (topping != cards.end())
            *last = *topping;
    }
    cards.resize(count);
    return cards;
}

Hand* Hand::getBo2() const
{
    return countOf(kTwoRank) > 0 ? create(getCardsOfRank(kTwoRank)) : nullptr;
}

HandList Hand::getBo(int n) const
{
    HandList hands;
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (n > 0 && countOf(rank) == n)
            hands.push_back(create(getCardsOfRank(rank)));
    }
    return hands;
}

HandList Hand::get6Doi() const
{
    Hand pairs;
    for (int rank = 0; rank < kRankCount; ++rank) {
        pairs.addCards(getCards(rank, countOf(rank) / 2 * 2));
        if (pairs.size() == kCardsInSixPairs)
            return {create(pairs.cards_)};
    }
    return {};
}

HandList Hand::getStraight(int n, int length) const
{
    HandList hands;
    const auto fits = [&](int rank) { return rank <= kAceRank && countOf(rank) >= n; };
    int ranks = 0;
    for (int top = 0; top <= kAceRank; ++top) {
        ranks = fits(top) ? ranks + 1 : 0;
        // With a length, a run closes once it has that many ranks: pairs from 3 to 10 and length 4
        // give 3 to 6 and 7 to 10. Without one, it closes where the next rank does not fit, as is
        // always so after the ace.
        const bool complete = length == kAnyLength ? ranks >= kShortestRun && !fits(top + 1) : ranks == length;
        if (!complete)
            continue;
        Hand* run = hands.emplace_back(create({}));
        // Counting `ranks` down to 0 also makes the next run start afresh, so no card is used
        // twice.
        for (; ranks > 0; --ranks)
            run->addCards(getCards(top - ranks + 1, n));
    }
    return hands;
}

Hand* Hand::getBestHand() const
{
    if (const HandList runs = getThong(4); !runs.empty())
        return runs.front();
    if (const HandList fours = getTuquy(); !fours.empty())
        return fours.back();
    if (const HandList runs = getThong(3); !runs.empty())
        return runs.back();
    // Searched from the top, so that the higher of two equally long straights wins.
    if (const HandList straights = getSanh(); !straights.empty())
        return *std::ranges::max_element(straights.rbegin(), straights.rend(), {}, &Hand::size);
    // No four of a kind can be left here, so the exact counts 3, 2 and 1 cover whatever a
    // non-empty hand holds.
    for (int n : {3, 2, 1}) {
        if (const HandList sets = getBo(n); !sets.empty())
            return sets.back();
    }
    return nullptr;
}

} // namespace tolvy

/*
 * Provides the comparisons, shape tests and searches that a game's hand class builds on by
 * overriding the virtual methods. The searches for hands build each candidate with createHand and
 * keep it by its type or by canPlayAgainst. Ranking goes through getRankValue, while sameRank,
 * hasRank and the matching inside a pair go by the card's plain number. Several methods read the
 * cards in their present order, so they must be sorted by value for the last card to be the
 * highest and for a straight to be found.
 */
#include "game/logic/analysis/CardHand.h"

#include <algorithm>
#include <numeric>

namespace tolvy {
namespace {

int signOf(int difference)
{
    return (difference > 0) - (difference < 0);
}

bool isOneUp(int step)
{
    return step == 1;
}

bool isWeaker(const CardHand::Ptr& a, const CardHand::Ptr& b)
{
    return CardHand::compare(a.get(), b.get()) < 0;
}

/// Steps through every choice like a binary counter whose lowest digit comes first.
bool countUp(std::vector<bool>& chosen)
{
    // digit is a proxy for the stored bit, so the flip changes the vector itself. A digit that
    // turns false carries to the next: three digits go 100, 010, 110, 001 and so on, until the
    // wrap to all false ends the count.
    for (auto digit : chosen) {
        digit.flip();
        if (digit)
            return true;
    }
    return false;
}

} // namespace

int CardHand::compare(const CardHand* a, const CardHand* b)
{
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    if (equals(a, b, true))
        return 0;
    // Asked before type rank and size, so a hand that beats another stands above it even with a
    // lower type rank or fewer cards.
    if (a->canPlayAgainst(b))
        return 1;
    if (b->canPlayAgainst(a))
        return -1;
    if (const int byType = signOf(a->getTypeRank() - b->getTypeRank()))
        return byType;
    if (const int bySize = signOf(a->size() - b->size()))
        return bySize;
    return a->compare(a->getHighestCard(), b->getHighestCard());
}

bool CardHand::equals(const CardHand* a, const CardHand* b, bool withSuit)
{
    if (!a || !b)
        return a == b;
    return std::ranges::equal(a->cards_, b->cards_, [=](auto* x, auto* y) { return CardData::equals(x, y, withSuit); });
}

// Compares the counts rank by rank and ignores suits: 5 5 6 contains 5 6, but 5 6 does not contain
// 5 5. Neither hand may be null.
bool CardHand::contains(const CardHand* a, const CardHand* b)
{
    const std::vector<int> held = a->countRank();
    const std::vector<int> needed = b->countRank();
    return std::equal(held.begin(), held.begin() + std::min(held.size(), needed.size()), needed.begin(),
                      std::greater_equal());
}

// Matches by value and not by pointer, so another object for the same card counts as held.
bool CardHand::hasCard(const CardList& cards, const CardData* card)
{
    return std::ranges::any_of(cards, [card](auto* held) { return CardData::equals(held, card); });
}

CardList CardHand::getRemainCards(const CardList& taken) const
{
    CardList rest = cards_;
    std::erase_if(rest, [&](auto* card) { return hasCard(taken, card); });
    return rest;
}

std::vector<int> CardHand::getRanks() const
{
    // sortRank uses rank values as indexes, so the list starts at 0 and includes kKing itself.
    std::vector<int> ranks(CardData::kKing + 1);
    std::iota(ranks.begin(), ranks.end(), 0);
    return ranks;
}

int CardHand::compare(const CardData* a, const CardData* b) const
{
    const int byRank = getRankValue(a) - getRankValue(b);
    return signOf(byRank != 0 ? byRank : getSuiteValue(a) - getSuiteValue(b));
}

std::string CardHand::toString(const CardHand* hand) const
{
    return hand ? CardData::toString(hand->cards_, false) : CardData::toString(nullptr, false);
}

void CardHand::sortByValue()
{
    std::ranges::sort(cards_, [this](const CardData* a, const CardData* b) { return compare(a, b) < 0; });
}

std::vector<int> CardHand::countRank() const
{
    std::vector<int> counts;
    for (const CardList& rank : sortRank())
        counts.push_back(static_cast<int>(rank.size()));
    return counts;
}

std::vector<CardList> CardHand::sortRank() const
{
    std::vector<CardList> ranks(getRanks().size());
    for (CardData* card : cards_) {
        if (const int rank = getRankValue(card); rank >= 0 && rank < std::ssize(ranks))
            ranks[rank].push_back(card);
    }
    return ranks;
}

bool CardHand::hasRank(int8_t number) const
{
    return std::ranges::count(cards_, number, &CardData::getNumber) > 0;
}

// An empty hand passes, and cards_[0] is then never read.
bool CardHand::sameRank() const
{
    return std::ranges::all_of(cards_, [this](auto* card) { return card->getNumber() == cards_[0]->getNumber(); });
}

// With n of 2, 3 3 4 4 passes: positions 1 and 3 must match the card before, and position 2 opens
// a new set, so its step of 1 goes to allows. 3 3 4 fails at the end because its last set is
// incomplete. An empty hand passes; n must not be 0.
bool CardHand::isChain(size_t n, bool (*allows)(int step)) const
{
    for (size_t i = 1; i < cards_.size(); ++i) {
        const bool follows = i % n == 0 ? allows(getRankValue(cards_[i]) - getRankValue(cards_[i - 1]))
                                        : cards_[i]->getNumber() == cards_[i - 1]->getNumber();
        if (!follows)
            return false;
    }
    return cards_.size() % n == 0;
}

// No minimum length is tested, so a single card or an empty hand passes too.
bool CardHand::isStraight() const
{
    return isChain(1, isOneUp);
}

bool CardHand::isStraightPairs() const
{
    return isChain(2, isOneUp);
}

bool CardHand::arePairs() const
{
    // Gaps between pairs are fine, but neighbouring pairs must differ in rank, so 5 5 5 5 is
    // refused.
    return isChain(2, [](int step) { return step != 0; });
}

std::vector<CardList> CardHand::getSubCards() const
{
    std::vector<CardList> lists;
    CardList stretch;
    for (size_t i = 1; i < cards_.size(); ++i) {
        stretch.push_back(cards_[i]);
        lists.insert(lists.end(), cards_.size(), stretch);
    }
    return lists;
}

CardHand::List CardHand::getPossibleHands(const CardHand* target) const
{
    List hands;
    for (const CardList& cards : getSubCards()) {
        if (Ptr hand = createHand(cards); hand->canPlayAgainst(target))
            hands.push_back(hand);
    }
    std::stable_sort(hands.begin(), hands.end(), isWeaker);
    return hands;
}

CardHand::List CardHand::getSubHands(const CardList& fixed, const CardList& pool, int n) const
{
    List hands;
    std::vector<bool> chosen(pool.size());
    const auto tryChoice = [&] {
        CardList cards = fixed;
        for (size_t i = 0; i < pool.size(); ++i) {
            if (chosen[i])
                cards.push_back(pool[i]);
        }
        if (Ptr hand = createHand(cards); hand->type_ != kNoType)
            hands.push_back(hand);
    };

    // ssize is signed, so a fixed list longer than n gives a negative number here and not a huge
    // one.
    const auto missing = n - std::ssize(fixed);
    if (missing < 1 || missing > std::ssize(pool)) {
        // The count moves on before the first try, so the empty choice, fixed alone, is never
        // tried. The work doubles with each card of pool: 5 cards give 31 choices, 10 give 1023.
        while (countUp(chosen))
            tryChoice();
        return hands;
    }
    // The flags must start in their highest order for prev_permutation to reach each choice once.
    // Two out of four go 1100, 1010, 1001, 0110, 0101, 0011.
    std::fill_n(chosen.begin(), missing, true);
    do
        tryChoice();
    while (std::prev_permutation(chosen.begin(), chosen.end()));
    return hands;
}

CardHand::List CardHand::getHandsAgainst(const CardList& cards, const CardHand* target) const
{
    // getCards(cards) returns an empty list, so nothing is fixed and the whole hand is searched,
    // whatever cards holds.
    return getHandsAgainst(getCards(cards), cards_, target);
}

CardHand::List CardHand::getHandsAgainst(const CardList& fixed, const CardList& pool, const CardHand* target) const
{
    // A size of 0 is out of reach for any fixed list, which makes getSubHands try every size.
    List hands = getSubHands(fixed, pool, 0);
    std::erase_if(hands, [target](const Ptr& hand) { return !hand->canPlayAgainst(target); });
    return hands;
}

CardHand::Ptr CardHand::getBestHandAgainst(const CardList& cards, const CardHand* target) const
{
    List hands = getHandsAgainst(cards, getRemainCards(cards), target);
    if (hands.empty())
        return nullptr;
    std::stable_sort(hands.begin(), hands.end(), [](const Ptr& a, const Ptr& b) { return isWeaker(b, a); });
    const Ptr& best = hands.front();
    // If the answers are 5 5 and 5 5 5, the three fives contain the pair and are returned. If they
    // are 5 5 5 and 5 6 7, neither contains the other and the result is null. Suits do not count,
    // so two answers with the same ranks contain each other, and the first in the sorted order
    // wins.
    const bool alone = std::ranges::all_of(hands, [&](const Ptr& hand) { return contains(best.get(), hand.get()); });
    return alone ? best : nullptr;
}

} // namespace tolvy

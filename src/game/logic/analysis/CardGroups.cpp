/*
 * Splits a hand of cards into groups in the ways that the hand's own rules allow, then ranks and
 * thins out the results. getAllGroups and addPartitionsLedBy call each other: one picks a leading
 * group, the other splits the cards left over into groups no larger than that leader.
 * getBestGroups filters the outcome by group count, while cleanse puts a list in order and removes
 * repeats. The groups are shared pointers, so copying a partition does not copy its hands.
 */
#include "game/logic/analysis/CardGroups.h"

#include "core/text/R.h"
#include "core/util/ExString.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "ids/Token.h"

#include <algorithm>

namespace tolvy {
namespace {

// The search over a hand of this size is timed in the log, as a measure of how it grows.
constexpr int kTimedHandSize = 8;

} // namespace

// Joins neighbours only, so the hand must be sorted if each number is to give one group: 3 3 4
// gives two groups, but 3 4 3 gives three.
CardGroups CardGroups::getDefaultGroup(const CardHand* hand)
{
    CardGroups partition;
    const CardList& cards = hand->getCards();
    for (auto first = cards.begin(); first != cards.end();) {
        const auto last =
            std::find_if(first, cards.end(), [&](auto* card) { return !CardData::equals(card, *first, false); });
        partition.groups_.push_back(hand->createHand({first, last}));
        first = last;
    }
    return partition;
}

CardGroups::List CardGroups::getAllGroups(const CardHand* hand, int n)
{
    // A limit of one leaves a single way to split, so the search ends here. These groups are not
    // checked for a type, unlike those from getSubHands.
    if (n == 1) {
        CardGroups singles;
        for (CardData* card : hand->getCards())
            singles.groups_.push_back(hand->createHand({card}));
        return {singles};
    }
    List partitions;
    const float start = GameTime::getTime();
    for (int size = std::min(n, hand->size()); size >= 1; --size) {
        for (const CardHand::Ptr& group : hand->getSubHands(size))
            addPartitionsLedBy(group, hand, partitions);
        if (n == kTimedHandSize && hand->size() == kTimedHandSize)
            debug("CardGroups::getAllGroups %d: %.3f", size, GameTime::getTime() - start);
    }
    return partitions;
}

void CardGroups::addPartitionsLedBy(const CardHand::Ptr& group, const CardHand* hand, List& partitions)
{
    const CardHand::Ptr rest = hand->getRemainHand(group->getCards());
    if (rest->size() == 0) {
        partitions.emplace_back(group);
        return;
    }
    // The leader's size becomes the limit for the rest, so sizes never rise along a partition.
    // Leaders of equal size still come in each order: where pairs are a type, 3 3 4 4 gives both
    // 33 44 and 44 33. If the rest cannot be split, the group adds nothing.
    for (CardGroups& partition : getAllGroups(rest.get(), group->size())) {
        partition.groups_.insert(partition.groups_.begin(), group);
        partitions.push_back(std::move(partition));
    }
}

CardGroups::List CardGroups::getBestGroups(const CardHand* hand)
{
    List partitions = getAllGroups(hand);
    // A partition cannot have more groups than the hand has cards, so the card count serves as the
    // starting bound.
    size_t fewest = hand->getCards().size();
    for (const CardGroups& partition : partitions)
        fewest = std::min(fewest, partition.groups_.size());

    const auto isShortest = [fewest](const CardGroups& partition) { return partition.groups_.size() == fewest; };
    // With group counts of 3, 2, 4 and 2, both twos stay, and the 3 and the 4 stay only if they
    // hold a special hand. The next step then moves the twos to the front.
    std::erase_if(partitions, [&](const CardGroups& each) { return !isShortest(each) && !each.hasSpecialHand(); });
    std::stable_partition(partitions.begin(), partitions.end(), isShortest);
    return partitions;
}

// Goes position by position, so the result reflects strength only if both sides have their
// strongest group first; cleanse sorts them for that reason.
int CardGroups::compare(const CardGroups* a, const CardGroups* b)
{
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    const size_t countA = a->groups_.size();
    const size_t countB = b->groups_.size();
    for (size_t i = 0; i < std::min(countA, countB); ++i) {
        if (const int order = CardHand::compare(a->groups_[i].get(), b->groups_[i].get()))
            return order;
    }
    return (countA > countB) - (countA < countB);
}

bool CardGroups::equals(const CardGroups* a, const CardGroups* b)
{
    if (!a || !b)
        return a == b;
    return a->groups_.size() == b->groups_.size() && CardData::equals(a->getCards(), b->getCards(), false);
}

void CardGroups::cleanse(List& partitions, const CardGroups* keep)
{
    // Copied first, since `keep` may be one of the partitions that are about to move.
    const List kept = keep ? List{*keep} : List{};
    for (CardGroups& partition : partitions)
        partition.sort();
    // std::unique drops neighbours only, so sorting has to come before it. The order is weakest
    // first until the reversal at the end.
    std::stable_sort(partitions.begin(), partitions.end(), [](auto& a, auto& b) { return compare(&a, &b) < 0; });
    const auto repeats =
        std::unique(partitions.begin(), partitions.end(), [](auto& a, auto& b) { return equals(&a, &b); });
    partitions.erase(repeats, partitions.end());
    // The copy is added last so that the reversal puts it first: A B C with B kept becomes A C B,
    // then B C A.
    if (keep) {
        std::erase_if(partitions, [&](const CardGroups& each) { return equals(&each, &kept.front()); });
        partitions.push_back(kept.front());
    }
    std::reverse(partitions.begin(), partitions.end());
}

CardList CardGroups::getCards() const
{
    CardList cards;
    for (const CardHand::Ptr& group : groups_)
        cards.insert(cards.end(), group->getCards().begin(), group->getCards().end());
    return cards;
}

// isSpecialType is virtual, so the game's own hand class decides. Without groups the answer is
// false.
bool CardGroups::hasSpecialHand() const
{
    return std::ranges::any_of(groups_, &CardHand::isSpecialType);
}

void CardGroups::sort()
{
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](auto& a, auto& b) { return CardHand::compare(a.get(), b.get()) > 0; });
}

std::string CardGroups::toString() const
{
    std::vector<std::string> texts;
    for (const CardHand::Ptr& group : groups_)
        texts.push_back(group->toString(group.get()));
    return ExString::join(R::text(Token::CardGroupSeparator), texts);
}

} // namespace tolvy

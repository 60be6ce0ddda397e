#pragma once

#include "game/logic/analysis/CardHand.h"

namespace tolvy {

/// One way to split a hand into smaller hands, with the search for the ways that need the fewest.
class CardGroups {
public:
    using List = std::vector<CardGroups>;

    CardGroups() = default;
    explicit CardGroups(CardHand::Ptr group) : groups_{std::move(group)} {}

    /// One group for each stretch of cards of the same number.
    static CardGroups getDefaultGroup(const CardHand* hand);
    /// Every partition into typed groups of at most `n` cards. Some come more than once, which `cleanse` mends.
    static List getAllGroups(const CardHand* hand, int n);
    static List getAllGroups(const CardHand* hand) { return getAllGroups(hand, hand->size()); }
    /// The partitions with the fewest groups, then the longer ones that hold a special hand.
    static List getBestGroups(const CardHand* hand);

    /// Null first, then group by group; a partition comes before those that it begins.
    static int compare(const CardGroups* a, const CardGroups* b);
    /// As many groups and the same card numbers, however they are grouped.
    static bool equals(const CardGroups* a, const CardGroups* b);
    /// Orders the partitions from the strongest down and drops repeats; `keep`, if given, goes first.
    static void cleanse(List& partitions, const CardGroups* keep);

    const CardHand::List& getGroups() const { return groups_; }
    CardList getCards() const;
    bool hasSpecialHand() const;
    /// Puts the strongest group first.
    void sort();
    std::string toString() const;

private:
    static void addPartitionsLedBy(const CardHand::Ptr& group, const CardHand* hand, List& partitions);

    CardHand::List groups_;
};

} // namespace tolvy

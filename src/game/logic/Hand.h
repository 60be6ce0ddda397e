#pragma once

#include "game/logic/CardData.h"

#include <array>
#include <vector>

namespace tolvy {

class Hand;

/// Hands on loan, like the cards of a `CardList`.
using HandList = std::vector<Hand*>;

/// A set of cards under the rules of Tiến lên miền Nam: what it is, what it contains and what it beats.
///
/// The kinds go by the game's own words: rác is a single, đôi a pair, bộ two to four of a rank, tứ quý four of a kind,
/// sảnh a straight, thông a run of consecutive pairs, and sảnh rồng the dragon straight from 3 to ace.
///
/// A hand keeps its cards alive. It takes in no card that is invalid or that it already holds.
class Hand : public Ref {
public:
    /// Ranks count in the order of play, from 0 for the 3 up to the ace and then the 2.
    static constexpr int kNoRank = -1;
    static constexpr int kAceRank = 11;
    static constexpr int kTwoRank = 12;
    static constexpr int kRankCount = 13;
    static constexpr int kSuitCount = 4;
    /// The fewest ranks in a straight or a run of pairs.
    static constexpr int kShortestRun = 3;
    static constexpr int kAnyLength = 0;

    /// A hand that lives until the end of the frame. A sorted hand keeps its cards in the order of play; any other
    /// keeps them as they were added.
    static Hand* create(const CardList& cards, bool sorted = true);
    explicit Hand(const CardList& cards = {}, bool sorted = true);

    static int getMaxRank() { return kTwoRank; }
    static int getRankValue(int number);
    static int getRankValue(const CardData* card) { return getRankValue(card->getNumber()); }
    /// From 1 for spades to 4 for hearts; 0 for anything that is no suit.
    static int getSuiteValue(Suit suit);
    static int getSuiteValue(const CardData* card) { return getSuiteValue(card->getType()); }
    /// The order of play, by rank and then by suit: -1, 0 or 1.
    static int compare(const CardData* a, const CardData* b);
    static void sortCards(CardList& cards);
    /// Whether the hands hold the same cards in the same order.
    static bool equals(const Hand* a, const Hand* b);

    void add(CardData* card);
    void addCards(const CardList& cards);
    /// Removes the held card of the same number and suit; false when there is none.
    bool remove(const CardData* card);
    void removeCards(const CardList& cards);
    void setCards(const CardList& cards);
    void clear();
    /// Files the cards anew, which is needed only after a held card was itself changed.
    void analyze() { setCards(cards_); }
    void sort() { sortCards(cards_); }

    const CardList& getCards() const { return cards_; }
    int size() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    CardData* findCard(const CardData* card) const;
    bool hasCard(const CardData* card) const { return findCard(card) != nullptr; }
    int countOf(int rank) const { return rank >= 0 && rank < kRankCount ? counts_[rank] : 0; }
    /// How many ranks hold a card.
    int rankCount() const;
    /// Null, or `kNoRank`, in an empty hand.
    CardData* getLowestCard() const { return lowest_; }
    CardData* getHighestCard() const { return highest_; }
    int getLowestRank() const { return lowest_ ? getRankValue(lowest_) : kNoRank; }
    int getHighestRank() const { return highest_ ? getRankValue(highest_) : kNoRank; }
    /// How many ranks lie from the lowest card to the highest, both included.
    int getRankSpan() const { return lowest_ ? getHighestRank() - getLowestRank() + 1 : 0; }

    // What the hand is, taken as a whole.
    bool isRac() const { return size() == 1; }
    bool isRac2() const { return isRac() && getHighestRank() == kTwoRank; }
    bool isBo() const { return size() >= 2 && getRankSpan() == 1; }
    bool isBo(int n) const { return size() == n && getRankSpan() == 1; }
    bool isBo2() const { return isBo() && getHighestRank() == kTwoRank; }
    bool isBo2(int n) const { return isBo(n) && getHighestRank() == kTwoRank; }
    bool isTuquy() const { return isBo(4); }
    bool isSanh(int length = kAnyLength) const { return isRun(1, length); }
    bool isThong(int length = kAnyLength) const { return isRun(2, length); }
    bool is6Doi() const { return size() == 12 && has6Doi(); }
    /// Every rank from 3 to ace is there; further cards do not matter.
    bool isSanhRong() const { return hasRun(1, kAceRank + 1); }

    bool canPlay() const { return isRac() || isBo() || isSanh() || isThong(); }
    /// Whether the hand beats `table`. Where there is nothing to beat, any playable hand does.
    bool canPlayAgainst(const Hand* table) const;

    // What the hand contains.
    bool hasBo(int n) const;
    bool hasDoi() const { return hasBo(2); }
    bool hasBoBa() const { return hasBo(3); }
    bool hasTuquy() const { return hasBo(4); }
    bool hasTuquy2() const { return countOf(kTwoRank) == 4; }
    bool hasThong(int length) const { return hasRun(2, length); }
    /// Exactly six pairs; a triple holds one and a four of a kind two.
    bool has6Doi() const;

    /// The cards of one rank, lowest first.
    CardList getCardsOfRank(int rank) const;
    /// The lowest `count` cards of a rank, or none when it holds fewer. Where those would not top `target` and another
    /// card of the rank does, the lowest such card takes the last place.
    CardList getCards(int rank, int count, const CardData* target = nullptr) const;

    // Hands found in this one: new, sorted, and listed from low to high.
    /// All the 2s, or null.
    Hand* getBo2() const;
    /// The ranks that hold exactly `n` cards.
    HandList getBo(int n) const;
    HandList getTuquy() const { return getBo(4); }
    HandList get6Doi() const;
    /// Runs of the lowest `n` cards of each rank. They never overlap: each is cut off at `length` ranks, or else goes
    /// as far as it can.
    HandList getStraight(int n, int length = kAnyLength) const;
    HandList getSanh(int length = kAnyLength) const { return getStraight(1, length); }
    HandList getThong(int length = kAnyLength) const { return getStraight(2, length); }
    /// The strongest hand among the cards; null only when there are none.
    Hand* getBestHand() const;

private:
    bool isRun(int n, int length) const;
    bool hasRun(int n, int length) const;
    void widenBounds(CardData* card);

    bool sorted_;
    CardData* lowest_ = nullptr;
    CardData* highest_ = nullptr;
    CardList cards_;
    /// One place for each card of the deck, by rank and then by suit in the order of play.
    Retained<CardData> places_[kRankCount][kSuitCount];
    std::array<int, kRankCount> counts_{};
};

} // namespace tolvy

#pragma once

#include "game/logic/CardData.h"

#include <memory>
#include <vector>

namespace tolvy {

/// A hand for any card game, which a game specialises by overriding its ranks, suits, types and `createHand`. The base
/// knows no types, so it finds no hands. Tiến lên itself is played by `Hand`. The cards are on loan.
class CardHand {
public:
    /// Shared, because one hand is a group of many partitions.
    using Ptr = std::shared_ptr<CardHand>;
    using List = std::vector<Ptr>;

    /// The type of cards that form no hand.
    static constexpr int kNoType = 0;

    /// A hand that has worked out its type.
    template <class Kind = CardHand>
    static Ptr create(const CardList& cards)
    {
        Ptr hand = std::make_shared<Kind>(cards);
        hand->type_ = hand->getType();
        return hand;
    }

    explicit CardHand(CardList cards) : cards_(std::move(cards)) {}
    virtual ~CardHand() = default;

    /// Null first; then by which beats the other, by type rank, by size and by highest card.
    static int compare(const CardHand* a, const CardHand* b);
    /// Whether the cards are equal position by position.
    static bool equals(const CardHand* a, const CardHand* b, bool withSuit);
    /// Whether `a` has at least as many cards of every rank as `b`.
    static bool contains(const CardHand* a, const CardHand* b);
    static bool hasCard(const CardList& cards, const CardData* card);

    const CardList& getCards() const { return cards_; }
    /// The cards that a wider search has to keep out of those given: none.
    CardList getCards(const CardList&) const { return {}; }
    bool hasCard(const CardData* card) const { return hasCard(cards_, card); }
    CardList getRemainCards(const CardList& taken) const;
    Ptr getRemainHand(const CardList& taken) const { return createHand(getRemainCards(taken)); }

    // What a game defines.
    virtual Ptr createHand(const CardList& cards) const { return create(cards); }
    virtual int getType() const { return kNoType; }
    virtual int getTypeRank() const { return getType(); }
    virtual bool isSpecialType() const { return false; }
    virtual bool canPlayAgainst(const CardHand* other) const { return other && other->type_ != kNoType; }
    virtual std::vector<int> getRanks() const;
    virtual int getRankValue(const CardData* card) const { return card->getNumber(); }
    virtual int getSuiteValue(const CardData* card) const { return static_cast<int>(card->getType()); }
    virtual int compare(const CardData* a, const CardData* b) const;

    // The cards, in their present order.
    virtual int size() const { return static_cast<int>(cards_.size()); }
    virtual std::string toString(const CardHand* hand) const;
    virtual void sortByValue();
    virtual CardData* getHighestCard() const { return cards_.empty() ? nullptr : cards_.back(); }
    /// By rank value; a card outside `getRanks` is left out.
    virtual std::vector<int> countRank() const;
    virtual std::vector<CardList> sortRank() const;
    virtual bool hasRank(int8_t number) const;
    virtual bool sameRank() const;
    virtual bool isStraight() const;
    virtual bool isStraightPairs() const;
    virtual bool arePairs() const;

    // Searches.
    /// The ever longer stretches that start at the second card, each listed once for every card of the hand.
    virtual std::vector<CardList> getSubCards() const;
    /// The hands among `getSubCards` that beat `target`, weakest first.
    virtual List getPossibleHands(const CardHand* target) const;
    virtual List getSubHands(int n) const { return getSubHands({}, cards_, n); }
    /// The typed hands of `n` cards made of `fixed` and at least one card of `pool`; those of every size when `n` is
    /// out of reach.
    virtual List getSubHands(const CardList& fixed, const CardList& pool, int n) const;
    virtual List getHandsAgainst(const CardList& cards, const CardHand* target) const;
    virtual List getHandsAgainst(const CardList& fixed, const CardList& pool, const CardHand* target) const;
    /// The one answer that extends `cards` and contains all the others; null when there is none or a choice.
    virtual Ptr getBestHandAgainst(const CardList& cards, const CardHand* target) const;
    virtual bool hasHandAgainst(const CardHand* target) const { return !getHandsAgainst({}, cards_, target).empty(); }

private:
    /// Whether the cards come in sets of `n` of one number, and `allows` each step in rank from one set to the next.
    bool isChain(size_t n, bool (*allows)(int step)) const;

    CardList cards_;
    int type_ = kNoType;
};

} // namespace tolvy

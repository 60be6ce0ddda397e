#pragma once

#include "game/logic/Hand.h"

namespace tolvy {

/// The arrangements of the player's cards that the sort button goes through.
class HandOrder : public Ref {
public:
    /// Starts at the order of play, and lives until the end of the frame.
    static HandOrder* create(const CardList& cards);
    explicit HandOrder(const CardList& cards) { update(cards); }

    /// Makes the arrangements anew for `cards`, staying at the current one.
    void update(const CardList& cards);
    void moveNext() { index_ = (index_ + 1) % kOrderCount; }
    /// Moves on to the next arrangement that exists, and returns it.
    Hand* next();

    /// The player's own arrangement, which exists only after an update made while it was the current one.
    Hand* getCustomOrder() const { return orders_[kCustom]; }
    /// Keeps nothing: an order made by dragging lives in the row of cards, and the sort button does not return to it.
    void setCustomOrder(const CardList&) {}

private:
    enum Order { kCustom, kByRank, kBest, kOrderCount };

    std::array<Retained<Hand>, kOrderCount> orders_;
    int index_ = kByRank;
};

} // namespace tolvy

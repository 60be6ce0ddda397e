#pragma once

#include "game/logic/Hand.h"

namespace tolvy {

/// The player's cards, split into a selection and the rest, with the ways to complete the selection into a hand.
class PlayHand : public Ref {
public:
    /// Starts with nothing selected, and lives until the end of the frame.
    static PlayHand* create(const CardList& cards);
    explicit PlayHand(const CardList& cards);

    Hand* getSelectedHand() const { return selected_; }
    Hand* getRemainingHand() const { return remaining_; }
    /// The selected cards, then the others.
    CardList getCards() const;

    /// Puts `card` in the selection in place of its equal among the rest; false when there is none.
    bool select(CardData* card);
    bool deselect(CardData* card);
    /// Whether this very object is in the selection.
    bool isSelected(const CardData* card) const { return card && selected_->findCard(card) == card; }
    void selectAll();
    void deselectAll();
    void setSelection(const CardList& cards);
    /// Takes the cards away from the player, selected or not.
    void remove(const CardList& cards);

    // Completions. Each gives a new hand that holds the whole selection and the lowest other cards that will do, or
    // null when there is no such hand or nothing is selected. Given a `target`, the hand's highest card tops it.
    /// Every card of the selected rank, if there are two or more.
    Hand* getBo() const;
    Hand* getBo(int n, const CardData* target = nullptr) const;
    Hand* getTuquy(const CardData* target = nullptr) const { return getBo(4, target); }
    /// The straight from the lowest selected card to the highest, with the gaps filled in.
    Hand* getSanhTrong() const { return getSanh(selected_->getRankSpan()); }
    /// A run of `n` cards a rank over `length` ranks, as low as it can lie; with `kAnyLength`, as long as it can be.
    Hand* getStraight(int n, int length, const CardData* target = nullptr) const;
    Hand* getSanh(int length, const CardData* target = nullptr) const { return getStraight(1, length, target); }
    Hand* getThong(int length, const CardData* target = nullptr) const { return getStraight(2, length, target); }

private:
    bool fillRank(Hand& hand, int rank, int n, const CardData* target) const;

    Retained<Hand> selected_;
    Retained<Hand> remaining_;
};

} // namespace tolvy

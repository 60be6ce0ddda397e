#pragma once

#include "game/logic/PlayHand.h"

namespace tolvy {

/// Decides what to propose to the player, and how to group a hand's cards. What it returns lives until the end of the
/// frame.
class HandPicker {
public:
    HandPicker() = delete;

    /// Whether the selection is part of some hand of two cards or more.
    static bool canFormHand(const PlayHand* cards);
    /// The lead that the selection clearly points to, or null while the player could still mean something else.
    static Hand* getHandToPlay(const PlayHand* cards);

    /// A hand that holds the selection and beats `table`, or null. The strongest cut comes first.
    static Hand* getHandAgainst(const PlayHand* cards, const Hand* table);
    static bool canFormHandAgainst(const PlayHand* cards, const Hand* table);
    /// Whether any of the player's cards beat `table`, whatever is selected.
    static bool hasHandAgainst(const PlayHand* cards, const Hand* table);

    /// The cards arranged hand by hand, the strongest first.
    static Hand* getBestOrder(const CardList& cards);
    /// The groups that a loser pays for having kept (thối). They are taken out of `hand`, except for the last 2s.
    static HandList extractThoi(Hand* hand);
};

} // namespace tolvy

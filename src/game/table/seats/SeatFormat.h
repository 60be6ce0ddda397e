#pragma once

#include "game/table/cards/Cards.h"

namespace tolvy {

/// The four places around the table, in the order of play.
enum class SeatPlace { Own, Right, Top, Left };

/// Where a seat sits on screen, and how its cards lie.
struct SeatFormat : Ref {
    static SeatFormat* create(SeatPlace place) { return make<SeatFormat>(place); }
    explicit SeatFormat(SeatPlace place);

    /// Whether the cards lie to the left of the player.
    bool isMirrored() const { return place == SeatPlace::Right; }
    /// Sets the steps between the cards, which follow the screen's width; again for each new shape of the screen.
    void followScreenWidth();

    const SeatPlace place;
    Align anchor = Align::MiddleCenter;
    /// Right and down.
    Vec2 offset;
    const Retained<CardsFormat> cards = CardsFormat::create();
};

} // namespace tolvy

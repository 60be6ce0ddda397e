/*
 * Gives the card tests a short text notation for building cards and hands and for printing them
 * back. A null hand prints as empty text, whereas a hand without cards prints as "<no card>".
 */
#pragma once

#include "game/logic/HandPicker.h"

#include <gmock/gmock.h>

namespace tolvy {

/// Writes cards as text, and ends the frame after each test.
class CardsFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    // Objects from these helpers that nothing retains end here; a test that drains earlier has to
    // hold them in Retained.
    void TearDown() override { AutoreleasePool::drain(); }

    static CardData* card(std::string_view text) { return CardData::parseCard(text); }
    static CardList cards(std::string_view text) { return CardData::parseCards(text); }
    static Hand* hand(std::string_view text) { return Hand::create(cards(text)); }

    static PlayHand* selecting(std::string_view held, std::string_view selected)
    {
        PlayHand* player = PlayHand::create(cards(held));
        // These are freshly parsed cards, not the held objects, so they have to be matched by
        // number and suit.
        player->setSelection(cards(selected));
        return player;
    }

    /// Empty for no hand.
    static std::string text(const Hand* hand) { return hand ? CardData::toString(hand->getCards()) : ""; }

    static Texts texts(const HandList& hands)
    {
        Texts all;
        for (const Hand* each : hands)
            all.push_back(text(each));
        return all;
    }
};

} // namespace tolvy

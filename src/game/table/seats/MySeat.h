#pragma once

#include "game/table/cards/MyCards.h"
#include "game/table/panels/TableTips.h"
#include "game/table/seats/TableSeat.h"

namespace tolvy {

/// The player's own place along the bottom of the table, with the hand and the buttons that play it.
class MySeat : public TableSeat {
public:
    static MySeat* create(GameTable* table, SeatFormat* format) { return make<MySeat>(table, format); }
    using TableSeat::TableSeat;

    void initContent() override;
    MyCards* getHand() const { return hand_; }
    TableTips* getTips() const { return tips_; }

    void getTurn(float timeLeft, float since) override;
    void loseTurn() override;
    /// The play and pass buttons lie on the deck, above the seat.
    void placeActionBar();
    void pass() override;
    ScriptAction* discard(const CardList& values) override;
    void reset() override;

    /// Turns the dealt cards up and fans them out; then they can be played.
    ScriptAction* pickUp(const CardList& values);
    /// No more sorting, dragging or selecting.
    void putDown();
    void allowSort(bool allowed) { sort_->setVisible(allowed); }
    void updateZorders();

protected:
    void updateLayout() override;

private:
    void initCards();
    /// Narrows the steps between the own cards until the hand keeps clear of the name, avatar and gold.
    void fitHand();
    void initButtons();
    void placeTip();
    /// Points to the button that the selection calls for, if any.
    void suggestPlay();
    void autoPlay();

    Retained<MyCards> hand_;
    Retained<TableTips> tips_;
    Retained<Node> actionBar_;
    Retained<Node> sort_;
    Retained<Node> discard_;
    Retained<Node> pass_;
    Retained<Node> suggestion_;
    bool mustPass_ = false;
};

} // namespace tolvy

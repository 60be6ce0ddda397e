#pragma once

#include "game/table/cards/TableCards.h"
#include "game/table/seats/SeatFormat.h"
#include "game/table/seats/TableSeatStates.h"
#include "game/table/seats/TableSeatTimer.h"
#include "network/data/table/TableRecords.h"
#include "ui/avatars/AvatarFrame.h"

namespace tolvy {

class GameTable;
class ShapeNode;
struct FinishGamePlayerData;

/// One place at the table: a player's avatar, name and gold, with their cards, marks and turn timer.
class TableSeat : public Node {
public:
    static constexpr int8_t kNoPosition = -1;

    TableSeat(GameTable* table, SeatFormat* format);
    /// Once it has its parent.
    virtual void initContent() = 0;

    GameTable* getTable() const { return table_; }
    SeatFormat* getFormat() const { return format_; }
    AvatarFrame* getAvatar() const { return avatar_; }
    TableCards* getCards() const { return cards_; }
    TableSeatStates* getStates() const { return states_; }
    TableSeatTimer* getTimer() const { return timer_; }
    /// Null for an empty seat.
    TablePlayerData* getPlayer() const { return player_; }

    bool isMine() const { return format_->place == SeatPlace::Own; }
    bool isEmpty() const { return !player_; }
    bool isOccupied() const { return !isEmpty(); }
    // These three hold only while a game is being played.
    bool isPlaying() const { return isInGame() && player_->state != SeatState::Observer; }
    bool isObserver() const { return isInGame() && player_->state == SeatState::Observer; }
    bool isPassed() const { return isInGame() && passed_; }

    void setData(TablePlayerData* player);
    void setGold(int64_t gold);
    void addGold(int64_t delta);
    void setAsOwner();
    void retireAsOwner();
    void setStatus(SeatState state);
    void observe(bool observes);
    void fade() { avatar_->getPicture()->setColor(TableCard::kFaded); }
    void unfade() { avatar_->getPicture()->setColor(Color::White); }

    /// `since` is the game time at which the turn was given.
    virtual void getTurn(float timeLeft, float since);
    virtual void loseTurn() { timer_->stop(); }
    virtual void pass();
    /// The seat's own share of a play; the cards are moved by the deck.
    virtual ScriptAction* discard(const CardList& /*values*/) { return ScriptAction::create(); }
    /// For a new lead.
    void resetTurn();
    /// For a new game.
    virtual void reset();
    ScriptAction* showResult(FinishGamePlayerData* result, bool won);

    void update(float seconds) override;

    /// The server's number for the seat.
    int8_t position = kNoPosition;

protected:
    /// A size of 0 is the frame's own.
    void initInfo(float avatarSize);
    /// Puts the seat's parts in place, after the player or the gold has changed.
    virtual void updateLayout() = 0;
    /// Keeps the name, the avatar and the gold on screen and readable, once they have their place.
    void settleInfo();

    Retained<Grid> info_;
    Retained<TableCards> cards_;
    Retained<TableSeatStates> states_;

private:
    bool isInGame() const;

    GameTable* table_;
    Retained<SeatFormat> format_;
    Retained<TableSeatTimer> timer_ = AvatarTimer::create(this);
    Retained<AvatarFrame> avatar_;
    Retained<Node> ownerMark_;
    Retained<Label> name_;
    Retained<Label> gold_;
    /// Behind the name and the gold.
    ShapeNode* plates_ = nullptr;
    Retained<TablePlayerData> player_;
    bool passed_ = false;
};

} // namespace tolvy

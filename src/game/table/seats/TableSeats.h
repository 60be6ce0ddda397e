#pragma once

#include "game/table/seats/MySeat.h"

namespace tolvy {

struct BitData;

/// The four seats and the rules of seating: who sits where, who owns the table, and whose turn it is. The own seat is
/// always at the bottom, and the server's positions run on from it.
class TableSeats : public Node {
public:
    using Seats = std::vector<TableSeat*>;

    static TableSeats* create(GameTable* table) { return make<TableSeats>(table); }
    explicit TableSeats(GameTable* table) : table_(table) {}
    /// Once it has its size, and the table its deck. The seats stay hidden until the table's size is known.
    void initContent();

    void updateTableInfo();
    void setMaxPlayers(int count);
    void updateMyPosition(int position);
    void setData(const RecordList<TablePlayerData>& players);
    /// Seats a player, and returns the seat; null when there is none of that position.
    TableSeat* seat(TablePlayerData* player);
    /// Rebuilds a game that is under way.
    ScriptAction* sync(const TableSyncData* sync);

    MySeat* getMySeat() const { return mySeat_; }
    /// Hidden seats count too. Null when there is none.
    TableSeat* getSeat(int8_t position) const;
    TableSeat* getOccupiedSeat(int8_t position) const;
    TableSeat* getSeatByPlayer(int32_t playerId) const;
    /// Hidden or not.
    TableSeat* getSeatAt(SeatPlace place) const;
    /// The visible ones, in the order of play.
    Seats getSeats() const;
    Seats getPlayingSeats() const { return getSeats(&TableSeat::isPlaying); }
    Seats getEmptySeats() const { return getSeats(&TableSeat::isEmpty); }
    TableSeat* getEmptySeat() const { return getEmptySeats().empty() ? nullptr : getEmptySeats().front(); }
    /// The seats that are dealt in; the other players become observers.
    Seats getOccupiedSeats(const BitData* dealt);
    /// Whether there are enough players for a game.
    bool areReady() const { return getSeats(&TableSeat::isOccupied).size() >= 2; }
    bool isFull() const;
    void hideEmptySeats();

    void setOwner(TableSeat* seat);
    bool isOwner() const { return owner_ == mySeat_; }

    /// Null takes the turn from whoever has it.
    void setActive(TableSeat* seat, float timeLeft = TableSeatTimer::kFullTurn, float since = 0);
    void onActiveSeatChanged(std::function<void(TableSeat*)> hook) { activeChanged_ = std::move(hook); }
    TableSeat* getActiveSeat() const { return active_; }
    bool isActive(const TableSeat* seat) const { return seat == active_; }
    bool isMyTurn() const { return isActive(mySeat_); }
    /// Whose cards are on the table; null when the lead is free.
    TableSeat* getLastPlaySeat() const { return lastPlay_; }
    void setLastPlaySeat(TableSeat* seat) { lastPlay_ = seat; }
    int8_t getNextTurnPos() const;

    void reset();
    void resetSeats();
    void resetTurn();
    void updateQuickTipStatus();

private:
    Seats getSeats(bool (TableSeat::*is)() const) const;
    void restoreCards(TableSeat* seat, int count);

    GameTable* table_;
    std::vector<Retained<TableSeat>> seats_;
    MySeat* mySeat_ = nullptr;
    TableSeat* owner_ = nullptr;
    TableSeat* active_ = nullptr;
    TableSeat* lastPlay_ = nullptr;
    std::function<void(TableSeat*)> activeChanged_;
};

} // namespace tolvy

#pragma once

#include "game/logic/Hand.h"
#include "network/data/table/GameRecords.h"
#include "network/data/table/TableRecords.h"

namespace tolvy {

/// The server's picture of the table, as far as the scripts have played it.
class TableData : public Ref {
public:
    /// More than four cards.
    static bool isLongHand(const Hand* hand) { return hand->size() > 4; }
    /// One that is an event to beat, or to pass on.
    static bool isStrongHand(const Hand* hand)
    {
        return hand->isRac2() || hand->isBo2() || hand->isTuquy() || isLongHand(hand);
    }
    /// Whether there are cards on the table that the active seat has to beat.
    static bool hasLastPlay(const TableSyncData* sync);

    /// Null until they have arrived.
    TableInfoData* getInfo() const { return info_; }
    TableSyncData* getSync() const { return sync_; }
    /// The hand to beat; null for a free lead.
    Hand* getLastHand() const { return lastHand_; }

    void reset();
    void updateInfoData(TableInfoData* info) { info_ = info; }
    void updateSyncData(TableSyncData* sync);
    void updateLastHand(Hand* hand) { lastHand_ = hand; }
    /// Does nothing without a sync.
    void setState(TableState state);
    void dealCard(const DealCardsData* deal);
    void finishGame() { setState(TableState::Finished); }

    bool isSynced() const { return sync_.get() != nullptr; }
    bool isReady() const { return info_ && isSynced(); }
    bool isWaiting() const { return isIn(TableState::Waiting); }
    bool isStarting() const { return isIn(TableState::Starting); }
    bool isPlaying() const { return isIn(TableState::Playing); }
    bool isFinished() const { return isIn(TableState::Finished); }

    /// In percent.
    int getTaxRate() const;
    /// What the server credits: a gain less the tax, a loss in full.
    int64_t getActualCoin(int64_t amount) const;
    int64_t getDisplayCoin(int64_t amount) const;

    /// The server has found the player idle, and there has been no touch since.
    bool idle = false;
    /// When a touch last told the server that the player is back; -1 before any.
    float backFromIdleAt = -1;
    /// Whether the server still had the player idle at that time, when it gave a turn then: a touch on the way of the
    /// turn's event, or of its animations, comes too late for it.
    bool wasIdleAt(float time) const { return idle || backFromIdleAt >= time; }
    /// The server has taken the player off the table.
    bool leaving = false;

private:
    bool isIn(TableState state) const { return sync_ && sync_->status == state; }

    Retained<TableInfoData> info_;
    Retained<TableSyncData> sync_;
    Retained<Hand> lastHand_;
};

} // namespace tolvy

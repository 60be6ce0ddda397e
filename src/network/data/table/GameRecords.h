#pragma once

#include "game/logic/CardData.h"
#include "network/data/BitData.h"

namespace tolvy {

/// The start of a game.
struct DealCardsData : Record<DealCardsData> {
    void describe(Fields& wire) override;

    int8_t activePos = 0; ///< Who plays first.
    RetainedCards cards;
    int8_t gameNumber = 0;
    /// A bit for each seat that is dealt in; no bit at all means every occupied seat.
    Retained<BitData> dealtSeats = makePart<BitData>(1, true);

    float receivedAt = 0; ///< Not on the wire: the game time at which the first turn began.
};

/// One seat's result.
struct FinishGamePlayerData : Record<FinishGamePlayerData> {
    void describe(Fields& wire) override;
    void writeLog() const;

    bool operator<(const FinishGamePlayerData& other) const { return moneyChange < other.moneyChange; }
    /// Whether `a` is listed before `b`: the greater gain first, then the higher seat.
    static bool sortComparer(const FinishGamePlayerData* a, const FinishGamePlayerData* b);

    int8_t position = 0;
    int64_t moneyChange = 0;
    RetainedCards cards; ///< What was left in the hand.

    std::string playerName; ///< Not on the wire.
};

/// The end of a game, played out or won at the deal.
struct FinishGameData : Record<FinishGameData> {
    void describe(Fields& wire) override;

    /// Null when the seat has no result.
    FinishGamePlayerData* getPlayer(int position) const;
    /// Orders the results as `sortComparer` does, except that the winner leads those who gained as much.
    void sort();

    int8_t winnerPos = 0;
    RecordList<FinishGamePlayerData> players;
};

/// Gold that one seat pays another in mid-game, before tax.
struct SlashData : Record<SlashData> {
    void describe(Fields& wire) override;

    int8_t fromPos = 0;
    int8_t toPos = 0;
    int64_t amount = 0;
};

/// The table's new jackpot.
struct JackpotUpdateData : Record<JackpotUpdateData> {
    void describe(Fields& wire) override;

    int64_t amount = 0;
};

/// A seat has won the jackpot.
struct JackpotWinData : Record<JackpotWinData> {
    void describe(Fields& wire) override;

    int8_t position = 0;
    int64_t amount = 0;
};

/// A hand that wins at the deal.
struct AutoWinData : Record<AutoWinData> {
    void describe(Fields& wire) override;

    int8_t position = 0;
    int64_t amount = 0;
    RetainedCards cards;
};

/// The penalty for strong cards that were never played.
struct ThoiData : Record<ThoiData> {
    void describe(Fields& wire) override;

    int8_t position = 0;
    int64_t amount = 0;
};

} // namespace tolvy

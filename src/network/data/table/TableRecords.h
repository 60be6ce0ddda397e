#pragma once

#include "game/logic/CardData.h"
#include "network/data/AvatarData.h"

namespace tolvy {

enum class SeatState : int8_t { Owner = 0, Player = 1, Observer = 2 };
enum class TableState : int8_t { Waiting = 0, Starting = 1, Playing = 2, Finished = 3 };

/// The table at which the server has seated the player.
struct JoinTableData : Record<JoinTableData> {
    void describe(Fields& wire) override;

    int8_t roomId = 0;
    int32_t tableId = 0;
};

/// The table that the player asks to open.
struct CreateTableData : Record<CreateTableData> {
    void describe(Fields& wire) override;

    int64_t bet = 0;
    int8_t mode = 0;
    int8_t maxSize = 0;   ///< The number of seats.
    std::string password; ///< Empty for an open table.
};

/// A seated player; read alone, one who has just sat down.
struct TablePlayerData : Record<TablePlayerData> {
    void describe(Fields& wire) override;

    int32_t playerId = 0;
    std::string playerName;
    int8_t position = 0;
    SeatState state = SeatState::Owner;
    int64_t golds = 0;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int8_t vipLevel = 0;
};

/// A table's settings and who sits at it.
struct TableInfoData : Record<TableInfoData> {
    void describe(Fields& wire) override;

    /// The width of the argument chooses: a byte is a seat, an int is a player's id. Null when nobody matches.
    TablePlayerData* getPlayer(int8_t position) const;
    TablePlayerData* getPlayer(int32_t playerId) const;
    void addPlayer(TablePlayerData* player) { players.emplace_back(player); }
    /// The player who sat there, or null.
    Retained<TablePlayerData> removePlayer(int8_t position);

    int32_t tableId = 0;
    int64_t bet = 0;
    int8_t maxSize = 0; ///< The number of seats.
    int8_t mode = 0;
    int64_t jackpot = 0;
    RecordList<TablePlayerData> players;
    int8_t gameNumber = 0;
    int8_t taxRate = 0; ///< In percent; 0 or less leaves it to the settings.
};

/// A seat that takes part in the running game.
struct TableSyncPlayerData : Record<TableSyncPlayerData> {
    void describe(Fields& wire) override;

    int8_t position = 0;
    int8_t cardCount = 0;
    bool passed = false;
};

/// The state of play, from which a table can be rebuilt.
struct TableSyncData : Record<TableSyncData> {
    void describe(Fields& wire) override;
    void writeLog() const;

    TableState status = TableState::Waiting;

    // While starting:
    int8_t waitTime = 0; ///< Seconds until the deal.

    // While playing:
    RecordList<TableSyncPlayerData> players;
    RetainedCards myCards;
    bool leaveRequested = false;
    int8_t activePos = 0;
    int8_t activeTimeLeft = 0; ///< In seconds.
    int8_t lastPos = 0;        ///< Who played `lastCards`; negative when the table is clear.
    RetainedCards lastCards;

    float receivedAt = 0; ///< Not on the wire: the game time at which the countdowns began.
};

/// The reply to joining a game.
struct JoinGameData : Record<JoinGameData> {
    void describe(Fields& wire) override;

    int8_t gameId = 0;
    std::vector<int8_t> values;
};

} // namespace tolvy

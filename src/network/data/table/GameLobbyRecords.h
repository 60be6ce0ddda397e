#pragma once

#include "network/data/ServerData.h"

namespace tolvy {

// The lobby's lists in the form with 32-bit counts and bets. The server knows them; no screen asks for them.

/// One table.
struct GameTableData : ServerRecord<GameTableData> {
    void describe(Fields& wire) override;

    int32_t tableId = 0;
    int32_t money = 0;
    int8_t size = 0;
    int8_t maxSize = 0;
    bool hasPassword = false;
    int8_t status = 0;
    int8_t mode = 0; ///< Shares its one bit with `status`.
};

/// The tables of a lobby.
struct GameLobbyTableData : ServerRecord<GameLobbyTableData> {
    void describe(Fields& wire) override;

    int32_t maxTable = 0; ///< Not on the wire.
    RecordList<GameTableData> tables;
};

/// One VIP player.
struct VipPlayerData : ServerRecord<VipPlayerData> {
    void describe(Fields& wire) override;

    std::string name;
    int8_t avatarId = 0;
    int8_t vipLevel = 0;
    int32_t tableId = 0;
};

/// The VIP players of a lobby.
struct GameLobbyVipPlayerData : ServerRecord<GameLobbyVipPlayerData> {
    void describe(Fields& wire) override;

    RecordList<VipPlayerData> vipPlayers;
};

} // namespace tolvy

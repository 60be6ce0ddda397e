#pragma once

#include "network/data/AvatarData.h"
#include "network/data/ServerData.h"

namespace tolvy {

/// One table in a room's list.
struct RoomTableData : Record<RoomTableData> {
    void describe(Fields& wire) override;

    /// A player needs three times the bet to sit down.
    static bool canCover(int64_t bet, int64_t gold) { return gold / 3 >= bet; }
    /// Unpacks `players`, `maxSize`, `hasPassword`, `status` and `mode` from their two bytes, and sets `isEmpty`.
    void SetTableInfo(int16_t packed);

    int32_t tableId = 0;
    int64_t bet = 0;
    int8_t players = 0;
    int8_t maxSize = 0;
    bool hasPassword = false;
    int8_t status = 0;
    int8_t mode = 0;

    // Not on the wire:
    bool isEmpty = true;
    bool selected = false;

private:
    int16_t packTableInfo() const;
};

/// The tables of a room.
struct RoomTableListData : Record<RoomTableListData> {
    void describe(Fields& wire) override;

    RecordList<RoomTableData> tables;
};

/// A VIP player shown beside a room's tables.
struct RoomVipData : Record<RoomVipData> {
    RoomVipData() = default;
    RoomVipData(int32_t playerId, AvatarData* avatar, int8_t vipLevel, int64_t golds, int32_t tableId,
                int32_t replacesId, bool highlight);

    void describe(Fields& wire) override;

    int32_t playerId = 0;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int64_t golds = 0;
    int32_t tableId = 0;
    int32_t replacesId = -1; ///< The listed player whose place this one takes; negative for none.

    // Not on the wire:
    int8_t vipLevel = 0;
    bool highlight = false;
};

/// The VIP players of a room, or those among them who have changed.
struct RoomVipListData : Record<RoomVipListData> {
    void describe(Fields& wire) override;

    RecordList<RoomVipData> vips;
};

/// The room that the player is now in.
struct JoinRoomData : Record<JoinRoomData> {
    void describe(Fields& wire) override;

    int8_t roomId = 0;
};

/// An invitation to a table.
struct InvitationData : Record<InvitationData> {
    void describe(Fields& wire) override;

    int8_t roomId = 0;
    int32_t tableId = 0;
    int64_t bet = 0;
    int8_t mode = 0;
    std::string inviterName;
    bool hasPassword = false;
};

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

/*
 * Describes a room's tables, its VIP players and invitations, plus the lobby lists with 32-bit
 * counts. Table records squeeze several small values into one integer, using the bit runs defined
 * here. Writing packs the fields before they reach the wire, and reading unpacks them afterwards.
 * Both directions share the same runs, so changing a shift or width changes the format.
 */
#include "network/data/table/LobbyRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

namespace {

/// A run of bits within a table's two status bytes.
struct BitField {
    int shift;
    int width;

    // The shift binds before the mask, which also drops the sign bits that a negative `packed`
    // brings in from the left.
    int8_t from(int packed) const { return static_cast<int8_t>(packed >> shift & mask()); }
    // Bits beyond the width are cut off, so they cannot spill into the next run: in a run of three
    // bits, 7 stays 7 but 8 becomes 0.
    int pack(int value) const { return (value & mask()) << shift; }
    int mask() const { return (1 << width) - 1; }
};

constexpr BitField kPlayers{0, 3};
constexpr BitField kMaxSize{3, 3};
constexpr BitField kHasPassword{6, 1};
constexpr BitField kStatus{7, 2};
constexpr BitField kMode{9, 1};
/// Where the status bytes are cut down to one, the status and the mode share its top bit.
constexpr BitField kStatusAndMode{7, 1};

} // namespace

void RoomTableData::describe(Fields& wire)
{
    // Packed in both directions, but when reading, the value is overwritten from the wire and then
    // unpacked.
    int16_t packed = packTableInfo();
    wire(tableId, bet, packed);
    if (wire.isReading())
        SetTableInfo(packed);
}

void RoomTableData::SetTableInfo(int16_t packed)
{
    players = kPlayers.from(packed);
    maxSize = kMaxSize.from(packed);
    hasPassword = kHasPassword.from(packed) != 0;
    status = kStatus.from(packed);
    mode = kMode.from(packed);
    isEmpty = players <= 0;
}

int16_t RoomTableData::packTableInfo() const
{
    // Three players, a maximum of 4, a password, status 2 and mode 1 give 3 + 32 + 64 + 256 + 512
    // = 867.
    return static_cast<int16_t>(kPlayers.pack(players) | kMaxSize.pack(maxSize) | kHasPassword.pack(hasPassword) |
                                kStatus.pack(status) | kMode.pack(mode));
}

void RoomTableListData::describe(Fields& wire)
{
    wire.list<int16_t>(tables);
}

RoomVipData::RoomVipData(int32_t playerId, AvatarData* avatar, int8_t vipLevel, int64_t golds, int32_t tableId,
                         int32_t replacesId, bool highlight)
    : playerId(playerId),
      avatar(avatar),
      golds(golds),
      tableId(tableId),
      replacesId(replacesId),
      vipLevel(vipLevel),
      highlight(highlight)
{}

void RoomVipData::describe(Fields& wire)
{
    wire(playerId, avatar, golds, tableId);
    // Without a tail `replacesId` keeps its value, which is -1 in a fresh record and means that
    // nobody is replaced.
    if (wire.hasTail())
        wire(replacesId);
}

void RoomVipListData::describe(Fields& wire)
{
    wire.list(vips);
}

void JoinRoomData::describe(Fields& wire)
{
    wire(roomId);
}

void InvitationData::describe(Fields& wire)
{
    wire(roomId, tableId, bet, mode, inviterName, hasPassword);
}

void GameTableData::describe(Fields& wire)
{
    // One byte leaves a single bit after the password, filled from the lowest bit of `status`;
    // `mode` is not consulted.
    auto packed = static_cast<uint8_t>(kPlayers.pack(size) | kMaxSize.pack(maxSize) | kHasPassword.pack(hasPassword) |
                                       kStatusAndMode.pack(status));
    wire(tableId, money, packed);
    if (!wire.isReading())
        return;
    size = kPlayers.from(packed);
    maxSize = kMaxSize.from(packed);
    hasPassword = kHasPassword.from(packed) != 0;
    // Both fields receive the same bit, so after reading they are equal, 0 or 1.
    status = mode = kStatusAndMode.from(packed);
}

void GameLobbyTableData::describe(Fields& wire)
{
    wire.list<int32_t>(tables);
}

void VipPlayerData::describe(Fields& wire)
{
    wire(name, avatarId, vipLevel, tableId);
}

void GameLobbyVipPlayerData::describe(Fields& wire)
{
    wire.list<int32_t>(vipPlayers);
}

} // namespace tolvy

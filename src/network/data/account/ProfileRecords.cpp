/*
 * Lays out the views of a player: list entry, ranking, full profile, public summary and packed
 * switches. Nested avatars and lists go through the same `Fields`, so the order of the calls is
 * the wire order.
 */
#include "network/data/account/ProfileRecords.h"

#include "network/data/BitData.h"
#include "network/data/Fields.h"

namespace tolvy {

void PlayerData::describe(Fields& wire)
{
    wire(playerId, playerName, golds, avatar);
}

RecordList<PlayerData> PlayerData::readArray(BufferReader* in)
{
    RecordList<PlayerData> players;
    // `Blank` keeps the announced count: three announced and one present still give three players.
    Fields(*in).list(players, MissingEntries::Blank);
    return players;
}

void PlayerData::writeArray(BufferWriter* out, RecordList<PlayerData> players)
{
    Fields(*out).list(players);
}

void RankingData::describe(Fields& wire)
{
    wire(myRank);
    wire.list(players);
}

void ProfileGameData::describe(Fields& wire)
{
    wire(gameId, firstValue, secondValue, thirdValue);
}

void ProfileData::describe(Fields& wire)
{
    wire(playerId, playerName, golds, coins, avatar, firstCount, secondCount);
    wire.list(games);
}

// The avatar and level precede the money here, unlike in `ProfileData`.
void PlayerProfileData::describe(Fields& wire)
{
    wire(playerId, playerName, avatar, vipLevel, golds, coins, firstCount, secondCount, caption, isFriend);
}

void MainProfileData::describe(Fields& wire)
{
    // Writing must pack the bits before `wire(bits)`, and reading can unpack them only after it.
    // Both loops run in array order, which fixes the place of each switch.
    BitData bits(1);
    if (!wire.isReading()) {
        for (const bool isOn : switches)
            bits.write(1, isOn);
    }
    wire(bits);
    if (wire.isReading()) {
        for (bool& isOn : switches)
            isOn = bits.read(1) != 0;
    }
}

} // namespace tolvy

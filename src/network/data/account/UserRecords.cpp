/*
 * Lays out a user and the nested per-game coin figures.
 */
#include "network/data/account/UserRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

void UserPlayerGameData::describe(Fields& wire)
{
    wire(gameId, coins, winCoins, loseCoins);
}

void UserProfileData::describe(Fields& wire)
{
    wire(userId, coins, xCoins, avatarId, userName, winCount, loseCount, status);
    // The count takes 32 bits here, not the single byte of `PlayerData::readArray`.
    wire.list<int32_t>(playedGames);
}

} // namespace tolvy

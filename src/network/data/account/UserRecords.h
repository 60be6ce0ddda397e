#pragma once

#include "network/data/ServerData.h"

namespace tolvy {

// The profile in the form with a textual user id. The server knows it; no screen asks for it.

/// A user's coins in one game.
struct UserPlayerGameData : ServerRecord<UserPlayerGameData> {
    void describe(Fields& wire) override;

    int8_t gameId = 0;
    int32_t coins = 0;
    int32_t winCoins = 0;
    int32_t loseCoins = 0;
};

/// The same figures, with nothing on the wire.
struct UserPlayedGameData : ServerRecord<UserPlayedGameData> {
    bool init(BufferReader*) override { return true; }
    void describe(Fields&) override {}

    int8_t gameId = 0;
    int32_t coins = 0;
    int32_t winCoins = 0;
    int32_t loseCoins = 0;
};

/// A user with their games.
struct UserProfileData : ServerRecord<UserProfileData> {
    void describe(Fields& wire) override;

    std::string userId;
    int32_t coins = 0;
    int32_t xCoins = 0;
    int8_t avatarId = 0;
    std::string userName;
    int32_t winCount = 0;
    int32_t loseCount = 0;
    std::string status;
    RecordList<UserPlayerGameData> playedGames;
};

} // namespace tolvy

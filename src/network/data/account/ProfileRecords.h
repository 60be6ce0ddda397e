#pragma once

#include "network/data/AvatarData.h"

#include <array>

namespace tolvy {

/// A player in a ranking or among those waiting for a table.
struct PlayerData : Record<PlayerData> {
    void describe(Fields& wire) override;

    /// A count byte and exactly that many players; those past the end of the payload are blank.
    static RecordList<PlayerData> readArray(BufferReader* in);
    static void writeArray(BufferWriter* out, RecordList<PlayerData> players);

    int32_t playerId = 0;
    std::string playerName;
    int64_t golds = 0;
    Retained<AvatarData> avatar = makePart<AvatarData>();
};

/// The richest players, in order.
struct RankingData : Record<RankingData> {
    void describe(Fields& wire) override;

    int32_t myRank = 0;
    RecordList<PlayerData> players;
};

/// A player's figures for one game.
struct ProfileGameData : Record<ProfileGameData> {
    void describe(Fields& wire) override;

    int8_t gameId = 0;
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    int32_t thirdValue = 0;
    bool marked = false; ///< Not on the wire.
};

/// A player's full profile.
struct ProfileData : Record<ProfileData> {
    void describe(Fields& wire) override;

    int32_t playerId = 0;
    std::string playerName;
    int64_t golds = 0;
    int32_t coins = 0;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int32_t firstCount = 0;
    int32_t secondCount = 0;
    RecordList<ProfileGameData> games;
};

/// The summary of a player that others see.
struct PlayerProfileData : Record<PlayerProfileData> {
    void describe(Fields& wire) override;

    int32_t playerId = 0;
    std::string playerName;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int8_t vipLevel = 0;
    int64_t golds = 0;
    int32_t coins = 0;
    int32_t firstCount = 0;
    int32_t secondCount = 0;
    std::string caption;
    bool isFriend = false;
};

/// Five switches, packed into the low bits of one byte.
struct MainProfileData : Record<MainProfileData> {
    void describe(Fields& wire) override;

    std::array<bool, 5> switches{};
};

} // namespace tolvy

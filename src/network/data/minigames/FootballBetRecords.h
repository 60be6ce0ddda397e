#pragma once

#include "network/data/AvatarData.h"
#include "network/data/minigames/FootballMatchData.h"

namespace tolvy {

/// One bet. Each list of bets carries a different choice of these fields.
struct CuocData : Creatable<CuocData> {
    static constexpr int32_t kDefaultPlayerId = 1;

    CuocData() = default;
    CuocData(int32_t cuocId, KeoData* keo, int64_t amount, int64_t winAmount, int16_t finalScore1, int16_t finalScore2);
    CuocData(int32_t cuocId, int32_t playerId, std::string playerName, KeoData* keo, int64_t amount, int64_t winAmount,
             int16_t finalScore1, int16_t finalScore2);
    CuocData(int32_t cuocId, int32_t playerId, std::string playerName, std::string note, KeoData* keo, int64_t amount,
             int64_t winAmount, int16_t finalScore1, int16_t finalScore2);

    int32_t cuocId = 0;
    int32_t playerId = kDefaultPlayerId;
    std::string playerName;
    std::string note; ///< The server's words on a winning bet.
    Retained<KeoData> keo = makePart<KeoData>();
    int64_t amount = 0; ///< The stake.
    int64_t winAmount = 0;
    int16_t finalScore1 = -1;
    int16_t finalScore2 = -1;
};

/// One player's bets, as others see them.
struct PlayerCuocData : Record<PlayerCuocData> {
    PlayerCuocData() = default;
    PlayerCuocData(AvatarData* avatar, std::string playerName, int32_t headerCount, int64_t headerAmount,
                   RecordList<CuocData> cuocs);

    void describe(Fields& wire) override;

    Retained<AvatarData> avatar = makePart<AvatarData>();
    std::string playerName;
    int32_t headerCount = 0;
    int64_t headerAmount = 0;
    RecordList<CuocData> cuocs;
};

/// The latest bets of all players.
struct SystermCuocListData : Record<SystermCuocListData> {
    void describe(Fields& wire) override;

    RecordList<CuocData> cuocs;
};

/// The player's own bets, with their odds and outcomes.
struct PlayerCuocListData : Record<PlayerCuocListData> {
    void describe(Fields& wire) override;

    RecordList<CuocData> cuocs;
};

/// A bet that has won.
struct WinCuocData : Creatable<WinCuocData> {
    WinCuocData() = default;
    WinCuocData(int8_t claimed, CuocData* cuoc) : claimed(claimed), cuoc(cuoc) {}

    int8_t claimed = 0; ///< 0 while the winnings wait to be claimed.
    Retained<CuocData> cuoc = makePart<CuocData>();
};

/// The player's winning bets.
struct WinCuocListData : Record<WinCuocListData> {
    void describe(Fields& wire) override;

    RecordList<WinCuocData> cuocs;
};

/// A bet that was accepted.
struct PlaceCuocData : Record<PlaceCuocData> {
    void describe(Fields& wire) override;

    int64_t amount = -1; ///< The gold taken.
};

/// Winnings that were paid out.
struct ClaimWinCuocData : Record<ClaimWinCuocData> {
    void describe(Fields& wire) override;

    int64_t golds = 0;
    int32_t rank = 0;
};

/// The summary of the player's betting.
struct FootballBetInfoData : Record<FootballBetInfoData> {
    void describe(Fields& wire) override;

    int64_t firstTotal = 0;
    int64_t secondTotal = 0;
    int32_t rank = 0;
    int16_t unclaimedCount = 0;
};

} // namespace tolvy

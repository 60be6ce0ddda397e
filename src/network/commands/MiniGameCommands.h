#pragma once

#include "network/commands/Reply.h"
#include "network/data/ErrorRecords.h"
#include "network/data/minigames/FlipCoinPlayerInfo.h"
#include "network/data/minigames/FootballBetRecords.h"

namespace tolvy {

/// Asks for the player's coin-flip standing, naming the `gameState` that the client holds.
struct FlipcoinGetPlayerInfoCommand {
    static void send(int8_t gameState, Reply<FlipCoinPlayerInfo> received);
};

enum class FlipResult : int8_t { Wrong = 0, Right = 1, Refused = 2 };

/// Calls one flip; `flipNumber` counts from 1 in each run.
struct FlipcoinPlayCommand {
    /// `lost` is called once the balances are in, when the link dropped before the coin landed.
    static void send(bool side, int flipNumber, int levelId, ValueReply<FlipResult> flipped, Reply<> lost = {});
};

/// Asks for the summary of the player's betting.
struct FootballBetInfoCommand {
    static void send(Reply<FootballBetInfoData> received);
};

/// Asks for the open matches.
struct FootballAllTranDauCommand {
    static void send(Reply<FootballMatchListData> listed);
};

/// Asks for the player's own bets.
struct FootballAllPlayerCuocCommand {
    static void send(Reply<PlayerCuocListData> listed);
};

/// Asks for the latest bets of all players.
struct FootballLastedCuocCommand {
    static void send(Reply<SystermCuocListData> listed);
};

/// Asks for the player's winning bets.
struct FootballAllWinningCommand {
    static void send(Reply<WinCuocListData> listed);
};

/// Asks for one player's bets.
struct FootballPlayerCuocsCommand {
    static void send(int32_t playerId, Reply<PlayerCuocData> listed);
};

/// Places a bet. The scores are -1 unless it is on an exact score.
struct FootballPlaceCuocCommand {
    /// `lost` is called once the balances are in, when the link dropped before the reply.
    static void send(int32_t matchId, KeoKind kind, int64_t amount, int score1, int score2, Reply<PlaceCuocData> placed,
                     Reply<PlaceCuocFailureData> refused, Reply<> lost = {});
};

/// Collects a bet's winnings.
struct FootballClaimWinCuocCommand {
    /// `lost` is called once the balances are in, when the link dropped before the reply.
    static void send(int32_t cuocId, Reply<ClaimWinCuocData> claimed, Reply<ClaimWinCuocFailureData> refused,
                     Reply<> lost = {});
};

} // namespace tolvy

/*
 * Sends the coin-flip and football betting requests and ties each to the events that answer it.
 * Queries finish with sendRedo, whereas a flip, a bet and a claim finish with sendMoney, which
 * also takes the caller's lost reply. The order of the arguments to write is the order of the
 * fields in the message.
 */
#include "network/commands/MiniGameCommands.h"

#include "network/commands/Request.h"

namespace tolvy {

void FlipcoinGetPlayerInfoCommand::send(int8_t gameState, Reply<FlipCoinPlayerInfo> received)
{
    Request(Event::FlipcoinGetPlayerInfo, Answer::inTurn())
        .on(Event::FlipcoinGetPlayerInfo, received)
        .write(gameState)
        .sendRedo();
}

void FlipcoinPlayCommand::send(bool side, int flipNumber, int levelId, ValueReply<FlipResult> flipped, Reply<> lost)
{
    // There is no separate failure event: a refusal arrives as FlipResult::Refused through the
    // same reply.
    Request(Event::FlipcoinPlay, Answer::inTurn())
        .onValues(Event::FlipcoinPlay, flipped)
        .write(side, static_cast<int8_t>(flipNumber), static_cast<int8_t>(levelId))
        .sendMoney({}, lost);
}

void FootballBetInfoCommand::send(Reply<FootballBetInfoData> received)
{
    Request(Event::FootballBetInfo, Answer::inTurn()).on(Event::FootballBetInfo, received).sendRedo();
}

void FootballAllTranDauCommand::send(Reply<FootballMatchListData> listed)
{
    Request(Event::FootballMatches, Answer::inTurn()).on(Event::FootballMatches, listed).sendRedo();
}

void FootballAllPlayerCuocCommand::send(Reply<PlayerCuocListData> listed)
{
    Request(Event::FootballOwnCuocs, Answer::inTurn()).on(Event::FootballOwnCuocs, listed).sendRedo();
}

void FootballLastedCuocCommand::send(Reply<SystermCuocListData> listed)
{
    Request(Event::FootballLatestCuocs, Answer::inTurn()).on(Event::FootballLatestCuocs, listed).sendRedo();
}

void FootballAllWinningCommand::send(Reply<WinCuocListData> listed)
{
    Request(Event::FootballWinningCuocs, Answer::inTurn()).on(Event::FootballWinningCuocs, listed).sendRedo();
}

void FootballPlayerCuocsCommand::send(int32_t playerId, Reply<PlayerCuocData> listed)
{
    Request(Event::FootballPlayerCuocs, Answer::inTurn())
        .on(Event::FootballPlayerCuocs, listed)
        .write(playerId)
        .sendRedo();
}

void FootballPlaceCuocCommand::send(int32_t matchId, KeoKind kind, int64_t amount, int score1, int score2,
                                    Reply<PlaceCuocData> placed, Reply<PlaceCuocFailureData> refused, Reply<> lost)
{
    // Success comes back under the request's own code and a refusal under a second one, so both
    // need a handler. The scores go out for every kind of bet, and the -1 for no score fits
    // int16_t.
    Request(Event::FootballPlaceCuoc, Answer::inTurn())
        .on(Event::FootballPlaceCuoc, placed)
        .on(Event::FootballPlaceCuocFailure, refused)
        .write(matchId, kind, amount, static_cast<int16_t>(score1), static_cast<int16_t>(score2))
        .sendMoney({}, lost);
}

void FootballClaimWinCuocCommand::send(int32_t cuocId, Reply<ClaimWinCuocData> claimed,
                                       Reply<ClaimWinCuocFailureData> refused, Reply<> lost)
{
    // Only the bet's id is sent; what was paid is known from the ClaimWinCuocData in the reply.
    Request(Event::FootballClaimWinCuoc, Answer::inTurn())
        .on(Event::FootballClaimWinCuoc, claimed)
        .on(Event::FootballClaimWinCuocFailure, refused)
        .write(cuocId)
        .sendMoney({}, lost);
}

} // namespace tolvy

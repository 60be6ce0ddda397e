/*
 * Lays out the lists of football bets, which share one `CuocData` but send different parts of it.
 * An entry opens with the bet id, the kind and the fixture; the kind then decides whether a goal
 * line, a predicted score or nothing comes next. Public lists stop short of the odds, the player's
 * own list adds odds and outcome, and the winning list skips the line altogether. Fields that a
 * list does not carry keep their defaults.
 */
#include "network/data/minigames/FootballBetRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

namespace {

/// What every entry of every list begins with.
void describeHead(Fields& wire, CuocData& cuoc)
{
    // The kind has to be read before `lineOf` or a score test looks at it. Both `keo` and its
    // `match` are dereferenced here, so neither may be null.
    wire(cuoc.cuocId, cuoc.keo->kind);
    cuoc.keo->match->describeFixture(wire);
}

/// The goal line that a bet is on; null for an exact score and for an unknown kind.
Hundredths* lineOf(const KeoData& keo)
{
    // The result points into the match, so one `wire` call can both read and write the line. Both
    // teams share the handicap, and over and under share the other line.
    switch (keo.kind) {
    case KeoKind::Team1:
    case KeoKind::Team2: return &keo.match->keoTrenDuoiValue;
    case KeoKind::Over:
    case KeoKind::Under: return &keo.match->keoTaiXiuValue;
    default: return nullptr;
    }
}

/// A bet as others see it: its line or its predicted score, without the ratio.
void describePublicBet(Fields& wire, CuocData& cuoc)
{
    describeHead(wire, cuoc);
    KeoData& keo = *cuoc.keo;
    if (Hundredths* line = lineOf(keo))
        wire(line->value);
    else if (keo.kind == KeoKind::ExactScore)
        wire(keo.score1, keo.score2);
}

void describeOwnBet(Fields& wire, CuocData& cuoc)
{
    describeHead(wire, cuoc);
    KeoData& keo = *cuoc.keo;
    wire(keo.match->status);
    if (Hundredths* line = lineOf(keo)) {
        // A non-null line limits the kind to 0 through 3, so the index stays inside `ratios`. For
        // `Over`, index 2 pairs the over ratio with `keoTaiXiuValue`.
        wire(line->value, keo.match->ratios[static_cast<size_t>(keo.kind)].value);
    } else if (keo.kind == KeoKind::ExactScore) {
        // The scores are 16-bit members but travel as 32 bits here; the public form sends them at
        // their own width.
        wire.as<int32_t>(keo.score1);
        wire.as<int32_t>(keo.score2);
    }
    wire(cuoc.amount, cuoc.winAmount, cuoc.finalScore1, cuoc.finalScore2);
}

} // namespace

// The shorter constructors delegate step by step to the longest one, which alone sets the members.
// This one leaves the name and note empty and the player at `kDefaultPlayerId`.
CuocData::CuocData(int32_t cuocId, KeoData* keo, int64_t amount, int64_t winAmount, int16_t finalScore1,
                   int16_t finalScore2)
    : CuocData(cuocId, kDefaultPlayerId, {}, keo, amount, winAmount, finalScore1, finalScore2)
{}

CuocData::CuocData(int32_t cuocId, int32_t playerId, std::string playerName, KeoData* keo, int64_t amount,
                   int64_t winAmount, int16_t finalScore1, int16_t finalScore2)
    : CuocData(cuocId, playerId, std::move(playerName), {}, keo, amount, winAmount, finalScore1, finalScore2)
{}

CuocData::CuocData(int32_t cuocId, int32_t playerId, std::string playerName, std::string note, KeoData* keo,
                   int64_t amount, int64_t winAmount, int16_t finalScore1, int16_t finalScore2)
    : cuocId(cuocId),
      playerId(playerId),
      playerName(std::move(playerName)),
      note(std::move(note)),
      keo(keo),
      amount(amount),
      winAmount(winAmount),
      finalScore1(finalScore1),
      finalScore2(finalScore2)
{}

PlayerCuocData::PlayerCuocData(AvatarData* avatar, std::string playerName, int32_t headerCount, int64_t headerAmount,
                               RecordList<CuocData> cuocs)
    : avatar(avatar),
      playerName(std::move(playerName)),
      headerCount(headerCount),
      headerAmount(headerAmount),
      cuocs(std::move(cuocs))
{}

void PlayerCuocData::describe(Fields& wire)
{
    wire(avatar, playerName, headerCount, headerAmount);
    // The player is named once in the header, so an entry adds only its stake, whereas
    // `SystermCuocListData` repeats the id and name for each bet.
    wire.listOf(cuocs, [&](CuocData& cuoc) {
        describePublicBet(wire, cuoc);
        wire(cuoc.amount);
    });
}

void SystermCuocListData::describe(Fields& wire)
{
    wire.listOf(cuocs, [&](CuocData& cuoc) {
        describePublicBet(wire, cuoc);
        wire(cuoc.playerId, cuoc.playerName, cuoc.amount);
    });
}

void PlayerCuocListData::describe(Fields& wire)
{
    wire.listOf(cuocs, [&](CuocData& cuoc) { describeOwnBet(wire, cuoc); });
}

void WinCuocListData::describe(Fields& wire)
{
    wire.listOf(cuocs, [&](WinCuocData& win) {
        // No line or score follows the head, even though the kind was sent; only the outcome does.
        describeHead(wire, *win.cuoc);
        wire(win.cuoc->winAmount, win.cuoc->note, win.claimed);
    });
}

void PlaceCuocData::describe(Fields& wire)
{
    wire(amount);
}

void ClaimWinCuocData::describe(Fields& wire)
{
    wire(golds, rank);
}

void FootballBetInfoData::describe(Fields& wire)
{
    wire(firstTotal, secondTotal, rank, unclaimedCount);
}

} // namespace tolvy

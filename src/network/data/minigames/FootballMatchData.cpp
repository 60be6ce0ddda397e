/*
 * Lays out matches with their odds. `describeFixture` is the part shared with the bet lists, while
 * `describe` adds both lines and all five ratios. The ratios sit in `KeoKind` order, which lets a
 * kind serve directly as an index.
 */
#include "network/data/minigames/FootballMatchData.h"

#include "network/data/Fields.h"

namespace tolvy {

FootballMatchData::FootballMatchData(int32_t matchId, int32_t team1Id, std::string team1Name, int32_t team2Id,
                                     std::string team2Name, int64_t startTime, Favourite favourite, MatchStatus status,
                                     int32_t keoTrenDuoiValue, int32_t team1Ratio, int32_t team2Ratio,
                                     int32_t keoTaiXiuValue, int32_t overRatio, int32_t underRatio,
                                     int32_t exactScoreRatio)
    : matchId(matchId),
      team1Id(team1Id),
      team1Name(std::move(team1Name)),
      team2Id(team2Id),
      team2Name(std::move(team2Name)),
      startTime(startTime),
      favourite(favourite),
      status(status),
      keoTrenDuoiValue(keoTrenDuoiValue),
      keoTaiXiuValue(keoTaiXiuValue),
      ratios{team1Ratio, team2Ratio, overRatio, underRatio, exactScoreRatio}
{}

void FootballMatchData::describe(Fields& wire)
{
    // These names alias the array elements, so reading through them fills `ratios`. Their order
    // must follow `KeoKind`: `Under` is 3, hence fourth.
    auto& [team1, team2, over, under, exactScore] = ratios;
    describeFixture(wire);
    wire(keoTrenDuoiValue.value, team1.value, team2.value);
    wire(keoTaiXiuValue.value, over.value, under.value);
    wire(exactScore.value);
    // This form carries no status, so a match read from it counts as open; writing leaves the
    // status alone.
    if (wire.isReading())
        status = MatchStatus::Open;
}

void FootballMatchData::describeFixture(Fields& wire)
{
    wire(matchId, team1Id, team1Name, team2Id, team2Name, startTime, favourite);
}

Hundredths FootballMatchData::getRatio(KeoKind kind) const
{
    // A negative kind wraps to a huge index, so this one bound rejects both ends: -1 and 5 give
    // zero, 4 the exact-score ratio.
    const auto index = static_cast<size_t>(kind);
    return index < ratios.size() ? ratios[index] : Hundredths();
}

void FootballMatchListData::describe(Fields& wire)
{
    wire.list(matches);
}

} // namespace tolvy

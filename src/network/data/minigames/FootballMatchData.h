#pragma once

#include "network/data/Record.h"

#include <array>

namespace tolvy {

/// What a bet is on.
enum class KeoKind : int8_t { Team1 = 0, Team2 = 1, Over = 2, Under = 3, ExactScore = 4 };
/// The team that gives the handicap.
enum class Favourite : int8_t { None = 0, Team1 = 1, Team2 = 2 };
enum class MatchStatus : int8_t { Unknown = 0, Open = 1, Closed = 2, Finished = 3 };

/// A goal line or a payout ratio, which travels as a count of hundredths.
struct Hundredths {
    Hundredths(int32_t value = 0) : value(value) {}

    /// Divided in single precision, so 95 gives slightly less than 0.95.
    double divided() const { return static_cast<float>(value) / 100.0F; }
    int32_t whole() const { return value / 100; }
    float fraction() const { return static_cast<float>(divided()) - static_cast<float>(whole()); }

    int32_t value;
};

/// A football match with its odds. Inside a bet it carries only the odds that the bet is about.
struct FootballMatchData : Record<FootballMatchData> {
    /// The lists of bets carry no ratio for an exact score.
    static constexpr int32_t kExactScoreRatio = 600;

    FootballMatchData() = default;
    FootballMatchData(int32_t matchId, int32_t team1Id, std::string team1Name, int32_t team2Id, std::string team2Name,
                      int64_t startTime, Favourite favourite, MatchStatus status, int32_t keoTrenDuoiValue,
                      int32_t team1Ratio, int32_t team2Ratio, int32_t keoTaiXiuValue, int32_t overRatio,
                      int32_t underRatio, int32_t exactScoreRatio);

    /// The form in the list of matches.
    void describe(Fields& wire) override;
    /// The part that every form begins with.
    void describeFixture(Fields& wire);

    /// Zero for an unknown kind.
    Hundredths getRatio(KeoKind kind) const;
    void setKeoTrenDuoiValue(int32_t hundredths) { keoTrenDuoiValue = hundredths; }
    void setKeoTaiXiuValue(int32_t hundredths) { keoTaiXiuValue = hundredths; }

    int32_t matchId = 0;
    int32_t team1Id = 0;
    std::string team1Name;
    int32_t team2Id = 0;
    std::string team2Name;
    int64_t startTime = 0; ///< Milliseconds since 1970.
    Favourite favourite = Favourite::None;
    MatchStatus status = MatchStatus::Unknown;
    Hundredths keoTrenDuoiValue;                                    ///< The handicap.
    Hundredths keoTaiXiuValue;                                      ///< The over/under line.
    std::array<Hundredths, 5> ratios{0, 0, 0, 0, kExactScoreRatio}; ///< By `KeoKind`.
};

/// The matches that are open for betting.
struct FootballMatchListData : Record<FootballMatchListData> {
    void describe(Fields& wire) override;

    RecordList<FootballMatchData> matches;
};

/// One thing that can be bet on in a match.
struct KeoData : Creatable<KeoData> {
    KeoData() = default;
    KeoData(KeoKind kind, FootballMatchData* match, int16_t score1 = -1, int16_t score2 = -1)
        : kind(kind), match(match), score1(score1), score2(score2)
    {}

    KeoKind kind = KeoKind::Team1;
    Retained<FootballMatchData> match = makePart<FootballMatchData>();
    int16_t score1 = -1; ///< The predicted score, for `ExactScore`.
    int16_t score2 = -1;
};

} // namespace tolvy

/*
 * Turns a bet option and its match into the name, value, description, colours and payout shown for
 * it. Handicaps, lines and ratios come in hundredths, so a handicap of 75 is three quarters of a
 * goal. init fills six shared pattern tables, which are empty until it has run. getKeoDes then
 * picks a table by the side of the bet and an entry by the quarter fraction, and passes the whole
 * goals to the pattern.
 */
#include "minigames/football/FootballBetUtil.h"

#include "core/util/Formats.h"
#include "ids/Text.h"
#include "ids/Token.h"

#include <algorithm>
#include <cmath>

namespace tolvy {
namespace {

constexpr int kQuarterGoal = 25;
// Just below the int64_t maximum of about 9.22e18, because casting a double beyond that range to
// int64_t is undefined.
constexpr double kLargestProduct = 9e18;

/// One pattern for each quarter: .0, .25, .5 and .75.
using Descriptions = std::array<std::string, 4>;

// The team that gives the handicap is "trên" and the other "dưới"; the digit says whether it has whole goals.
Descriptions KEO_TREN_0_DES, KEO_TREN_1_DES, KEO_DUOI_0_DES, KEO_DUOI_1_DES, KEO_TAI_DES, KEO_XIU_DES;

// The argument order is the index order of quartersOf, 0 to 3, so swapping two texts would
// describe the wrong fraction.
Descriptions read(Text whole, Text quarter, Text half, Text threeQuarters)
{
    return {R::text(whole), R::text(quarter), R::text(half), R::text(threeQuarters)};
}

bool isInQuarters(Hundredths goals)
{
    return goals.value >= 0 && goals.value % kQuarterGoal == 0;
}

// For 175 the remainder 75 becomes 0.75 and then index 3. Quarters are exact in binary, so the
// truncation in getIndex loses nothing. Callers check isInQuarters first, which also rules out a
// negative index.
int quartersOf(Hundredths goals)
{
    return FootballBetUtil::getIndex(static_cast<float>(goals.value % 100) / 100);
}

bool hasFavourite(Favourite favourite)
{
    return favourite == Favourite::Team1 || favourite == Favourite::Team2;
}

// Needs a handicap bet, as any kind but Team1 counts as Team2. Without a favourite it is false for
// both sides.
bool isOnFavourite(const KeoData* keo)
{
    return keo->match->favourite == (keo->kind == KeoKind::Team1 ? Favourite::Team1 : Favourite::Team2);
}

std::string describeHandicap(const KeoData* keo)
{
    const Hundredths handicap = keo->match->keoTrenDuoiValue;
    const bool isFavoured = hasFavourite(keo->match->favourite);
    const int goals = handicap.whole();
    if (!isInQuarters(handicap) || (goals > 0 && !isFavoured))
        return {};
    // With a level handicap or no favourite, Team1 takes the giving side so that the two bets
    // still read differently. For 125 with Team2 favoured, a bet on Team2 uses KEO_TREN_1_DES[1]
    // with 1 and 2.
    const bool gives = isFavoured && handicap.value > 0 ? isOnFavourite(keo) : keo->kind == KeoKind::Team1;
    const int quarters = quartersOf(handicap);
    if (goals == 0)
        return Formats::format((gives ? KEO_TREN_0_DES : KEO_DUOI_0_DES)[quarters]);
    return Formats::format((gives ? KEO_TREN_1_DES : KEO_DUOI_1_DES)[quarters], goals, goals + 1);
}

std::string describeLine(const KeoData* keo)
{
    const Hundredths line = keo->match->keoTaiXiuValue;
    if (!isInQuarters(line))
        return {};
    const int goals = line.whole();
    const int quarters = quartersOf(line);
    // Over needs a single number, the upper one only at three quarters: 2.75 gives 3, while 2.25
    // gives 2. Under is passed both neighbours, 2 and 3.
    if (keo->kind == KeoKind::Over)
        return Formats::format(KEO_TAI_DES[quarters], quarters == 3 ? goals + 1 : goals);
    return Formats::format(KEO_XIU_DES[quarters], goals, goals + 1);
}

} // namespace

void FootballBetUtil::init()
{
    using enum Text;
    KEO_TREN_0_DES = read(LevelHandicap, GivesQuarter, GivesHalf, GivesThreeQuarters);
    KEO_TREN_1_DES = read(GivesGoals, GivesGoalsAndQuarter, GivesGoalsAndHalf, GivesGoalsAndThreeQuarters);
    KEO_DUOI_0_DES = read(TakesLevelHandicap, TakesQuarter, TakesHalf, TakesThreeQuarters);
    KEO_DUOI_1_DES = read(TakesGoals, TakesGoalsAndQuarter, TakesGoalsAndHalf, TakesGoalsAndThreeQuarters);
    KEO_TAI_DES = read(OverWholeLine, OverQuarterLine, OverHalfLine, OverThreeQuarterLine);
    KEO_XIU_DES = read(UnderWholeLine, UnderQuarterLine, UnderHalfLine, UnderThreeQuarterLine);
}

std::string FootballBetUtil::getKeoName(const KeoData* keo)
{
    switch (keo->kind) {
    case KeoKind::Team1: return keo->match->team1Name;
    case KeoKind::Team2: return keo->match->team2Name;
    case KeoKind::Over: return R::text(Text::BetOver);
    case KeoKind::Under: return R::text(Text::BetUnder);
    case KeoKind::ExactScore: return R::text(Text::BetExactScore);
    }
    return {};
}

std::string FootballBetUtil::getKeoValue(const KeoData* keo, bool withSign)
{
    if (isHandicap(keo)) {
        const int64_t handicap = keo->match->keoTrenDuoiValue.value;
        // A handicap of 75 becomes -75 for the favourite and stays 75 for the other team, or for
        // both when neither is favoured.
        return Formats::footballKeo(static_cast<int>(withSign && isOnFavourite(keo) ? -handicap : handicap));
    }
    if (keo->kind == KeoKind::Over || keo->kind == KeoKind::Under)
        return Formats::footballKeo(keo->match->keoTaiXiuValue.value);
    // A negative score means that none has been picked, and the value is then empty.
    if (keo->kind == KeoKind::ExactScore && keo->score1 >= 0 && keo->score2 >= 0)
        return Formats::format(Token::DashedPair, keo->score1, keo->score2);
    return {};
}

std::string FootballBetUtil::getKeoDes(const KeoData* keo)
{
    if (isHandicap(keo))
        return describeHandicap(keo);
    return keo->kind == KeoKind::Over || keo->kind == KeoKind::Under ? describeLine(keo) : "";
}

Color FootballBetUtil::getTextColor(bool isTeam1, Favourite favourite)
{
    if (!hasFavourite(favourite))
        return Color::White;
    // When Team2 is the favourite and isTeam1 is false, both sides of the comparison are false,
    // hence equal, and the result is red.
    return isTeam1 == (favourite == Favourite::Team1) ? kRed : kBlue;
}

Color FootballBetUtil::getNameColor(const KeoData* keo)
{
    return isHandicap(keo) ? getTextColor(keo->kind == KeoKind::Team1, keo->match->favourite) : Color::White;
}

int64_t FootballBetUtil::parseStake(std::string text)
{
    std::erase(text, '.');
    return Formats::toLong(text);
}

// A stake of 100000 at a ratio of 92 or -92 pays 100000 + 92000 = 192000; on an exact score at 650
// it pays 650000.
int64_t FootballBetUtil::getWinnings(const KeoData* keo, int64_t stake)
{
    const bool isExactScore = keo->kind == KeoKind::ExactScore;
    const double ratio = isExactScore ? getKeoRatioInt(keo) : std::abs(getKeoRatioInt(keo));
    const double product = std::clamp(static_cast<double>(stake) * ratio, -kLargestProduct, kLargestProduct);
    // The integer division drops any fraction of a unit, and a negative result becomes 0.
    return std::max<int64_t>(0, (isExactScore ? 0 : stake) + static_cast<int64_t>(product) / 100);
}

} // namespace tolvy

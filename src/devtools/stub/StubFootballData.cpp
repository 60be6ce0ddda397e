/*
 * Builds the football betting samples. match makes a fixture from a number, bet puts a wager of
 * the like-numbered kind on that fixture, and the public methods gather these into lists.
 * Everything follows from the number, so a given match comes out alike in every list, while the
 * amounts, winnings and notes of the bets are set list by list.
 */
#include "devtools/stub/Samples.h"
#include "devtools/stub/StubData.h"

namespace tolvy {
namespace {

using namespace samples;

// Taken in pairs, so the count must stay even: entries 0 and 1 meet in match 1, entries 22 and 23
// in match 12.
constexpr const char* kTeams[] = {"Hà Giang",    "Cà Mau",    "Lào Cai",  "Bạc Liêu", "Sơn La",    "Sóc Trăng",
                                  "Yên Bái",     "Trà Vinh",  "Lạng Sơn", "Bến Tre",  "Cao Bằng",  "Vĩnh Long",
                                  "Điện Biên",   "Hậu Giang", "Lai Châu", "Tây Ninh", "Bắc Kạn",   "Kon Tum",
                                  "Tuyên Quang", "Đắk Nông",  "Hòa Bình", "Phú Yên",  "Thái Bình", "Ninh Thuận"};
// Numbers below this are cast to KeoKind in bet, and kAmounts needs this many entries.
constexpr int kBetKinds = 5;
constexpr int16_t kNoScore = -1;

FootballMatchData* match(int index)
{
    // Index 4 gives match 5 between teams 9 and 10, with Team1 as favourite, status number 1 and
    // 25 * 5 = 125. The index must stay below 12, or kTeams is read past its end.
    const int team = 2 * index;
    return make<FootballMatchData>(index + 1, team + 1, kTeams[team], team + 2, kTeams[team + 1], StubData::kTime,
                                   index % 2 ? Favourite::Team2 : Favourite::Team1, static_cast<MatchStatus>(index % 3),
                                   25 * (index % 6 + 1), 95, 90, 250, 85, 100, FootballMatchData::kExactScoreRatio);
}

/// A bet of the kind with that number, on the match with that number.
CuocData* bet(int index, int64_t amount = StubData::kBetAmount)
{
    auto* keo = make<KeoData>(static_cast<KeoKind>(index), match(index), 2, 1);
    return make<CuocData>(index + 1, index + 1, name(index + 1), keo, amount, 0, kNoScore, kNoScore);
}

} // namespace

FootballBetInfoData* StubData::getFootBetInfoData()
{
    auto* summary = make<FootballBetInfoData>();
    summary->firstTotal = 50'000'000;
    summary->secondTotal = -50'000'000;
    summary->rank = -1;
    summary->unclaimedCount = 11;
    return summary;
}

FootballMatchListData* StubData::getAllMatchData()
{
    auto* list = make<FootballMatchListData>();
    list->matches = listOf(std::size(kTeams) / 2, match);
    return list;
}

PlayerCuocListData* StubData::getAllPlayerCuocData()
{
    auto* list = make<PlayerCuocListData>();
    list->cuocs = listOf(kBetKinds, [](int index) {
        constexpr int64_t kAmounts[] = {180'000, kBetAmount, kBetAmount, 18'000'000, 180'000'000};
        return bet(index, kAmounts[index]);
    });
    return list;
}

SystermCuocListData* StubData::getAllSystermCuocData()
{
    auto* list = make<SystermCuocListData>();
    // Wrapped in a lambda because bet, passed by itself, would lose its default amount and need a
    // second argument.
    list->cuocs = listOf(kBetKinds, [](int index) { return bet(index); });
    return list;
}

PlayerCuocData* StubData::getPlayerCuocData()
{
    // The total agrees with the three bets listed, at kBetAmount each: 5'400'000.
    return make<PlayerCuocData>(avatar(1), name(1), 3, 3 * kBetAmount, listOf(3, [](int index) { return bet(index); }));
}

WinCuocListData* StubData::getAllWiningCuocData()
{
    auto* list = make<WinCuocListData>();
    list->cuocs = listOf(kBetKinds, [](int index) {
        CuocData* won = bet(index);
        won->winAmount = kBetAmount;
        won->note = "Tỉ số chung cuộc 2 - 1";
        return make<WinCuocData>(0, won);
    });
    return list;
}

} // namespace tolvy

/*
 * Plays the football betting scene as a user would, by tapping, typing and pressing back, against
 * a test server whose Bookmaker state the tests change directly. Tests of the scene sign in, enter
 * it, and compare what the widgets show with the requests the server received and the balances on
 * both sides. Since `book` belongs to the server, a change to it reaches the client only with a
 * later reply, which is how outdated lists and refusals are brought about. The last tests sign
 * nobody in and call the calculating functions directly.
 */
#include "dialogs/Dialogs.h"
#include "minigames/MiniGameScenario.h"
#include "minigames/football/FootballBetScene.h"
#include "minigames/football/FootballBetUtil.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using loopback::Bookmaker;
using testing::HasSubstr;

constexpr int64_t kGold = 5'000'000;

class Football : public MiniGameScenario {
protected:
    int signIn()
    {
        return logIn([](loopback::Account& player) { player.gold = kGold; }).id;
    }
    void enter()
    {
        open(SceneId::FootballBet);
        waitForRequest(Op::Matches);
        finishLoading();
    }
    /// Until the replies have been served and the busy sign has left.
    void finishLoading()
    {
        settle();
        app.runFor(0.1);
    }
    void showTab(const char* tab, Op request)
    {
        // Counted before the tap, so that an earlier request for the same list cannot end the
        // wait. For matchesTab, enter has already caused one, so the wait is for the second.
        const size_t before = server.received(request).size();
        app.tap(tab);
        waitForRequest(request, before + 1);
        finishLoading();
    }
    void openBet(const std::string& button, const std::string& stake)
    {
        app.tap(button);
        app.waitForDialog();
        app.type("stake", stake);
    }
    size_t rowCount() { return static_cast<GridView*>(app.find("list"))->getGrid()->getRows().size(); }

    Bookmaker& book = server.state<Bookmaker>();
};

TEST_F(Football, EachKindOfBetIsPlaced)
{
    signIn();
    enter();
    app.waitUntil([&] { return std::ranges::count(server.web.requests(), "/logos/9.png") > 0; }, 30, "the last logo");
    app.runFor(0.5);
    app.screenshot("football-matches");

    const char* winnings[] = {"195.000", "195.000", "188.000", "192.000", "600.000"};
    for (int kind = 0; kind < 5; ++kind) {
        openBet("match1kind" + std::to_string(kind), "100000");
        if (kind == Bookmaker::ExactScore) {
            app.type("score1", "3");
            app.type("score2", "0");
        }
        EXPECT_EQ(app.textOf("winnings"), winnings[kind]);
        app.screenshot("football-bet-" + std::to_string(kind));
        app.tap("confirm");
        answerNotice(R::text(Text::BetPlaced));
        app.waitForNoDialog();
        // Bets enter the book in the order they are placed, so the index is also the kind; at()
        // throws if the bet is missing.
        EXPECT_EQ(book.bets.at(kind).kind, kind);
        expectGold(kGold - 100'000 * (kind + 1));
    }
    EXPECT_EQ(book.bets.back().score, (std::array{3, 0}));
    EXPECT_EQ(app.textOf("total0"), "500.000");
}

TEST_F(Football, ABetIsCheckedBeforeItIsSentAndARefusalLeavesTheDialogOpen)
{
    signIn();
    enter();
    openBet("match2kind4", "");
    app.tap("confirm");
    app.waitForText(R::text(Text::ScoreRequired));
    app.runFor(5);
    app.type("score1", "0");
    app.type("score2", "0");
    // The two numbers miss their limits by one: 99999 is just short of the minimum and 5000001
    // just above the balance.
    const std::pair<const char*, std::string> objections[] = {
        {"", R::text(Text::StakeRequired)}, {"99999", "ít nhất 100.000"}, {"5000001", R::text(Text::StakeAboveGold)}};
    for (const auto& [stake, words] : objections) {
        app.type("stake", stake);
        app.tap("confirm");
        app.waitForText(words);
    }
    EXPECT_TRUE(server.received(Op::PlaceBet).empty());

    // The client's list still shows this match as open, so the bet passes its checks and the
    // server has to refuse it. A stake equal to the balance is allowed.
    book.match(2).status = Bookmaker::Status::Closed;
    app.type("stake", "5000000");
    app.tap("confirm");
    answerNotice("ngừng nhận cược");
    expectGold(kGold);

    book.match(2).status = Bookmaker::Status::Open;
    app.waitForDialog();
    app.tap("confirm");
    answerNotice(R::text(Text::BetPlaced));
    expectGold(0);
}

TEST_F(Football, ABetAcceptedAfterItsDialogOrItsSceneHasGoneStillCostsItsStakeAndSaysSo)
{
    signIn();
    enter();
    const auto betAndClose = [&] {
        // The answer is held back so that the dialog, and the second time the scene too, has gone
        // when it comes.
        server.delay(Op::PlaceBet, 2);
        openBet("match1kind0", "200000");
        app.tap("confirm");
        app.pressBack();
        app.waitForNoDialog();
    };
    betAndClose();
    answerNotice(R::text(Text::BetPlaced));
    EXPECT_EQ(app.textOf("total0"), "200.000");
    expectGold(kGold - 200'000);

    betAndClose();
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);
    answerNotice(R::text(Text::BetPlaced));
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), kGold - 400'000);
    EXPECT_EQ(server.player().gold, kGold - 400'000);
    EXPECT_EQ(server.received(Op::PlaceBet).size(), 2u);
}

TEST_F(Football, ARefusalThatComesAfterItsDialogOrItsSceneHasGoneIsToldThere)
{
    const int me = signIn();
    book.bets = {{me, 1, Bookmaker::Team1, 200'000}};
    book.finish(1, 1, 0);
    enter();
    book.match(2).status = Bookmaker::Status::Closed;
    server.delay(Op::PlaceBetFailed, 2);
    openBet("match2kind0", "200000");
    app.tap("confirm");
    app.pressBack();
    app.waitForNoDialog();
    answerNotice("ngừng nhận cược");

    server.delay(Op::PlaceBetFailed, 2);
    openBet("match2kind0", "200000");
    app.tap("confirm");
    app.pressBack();
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);
    answerNotice("ngừng nhận cược");

    // A win claimed twice, the second time as the player goes back to the lobby.
    open(SceneId::FootballBet);
    finishLoading();
    showTab("winningsTab", Op::WinningBets);
    // Claim buttons count the book's bets from 1, so claim1 is bets[0]. Marking it claimed after
    // the list has loaded leaves the button up for the server to refuse.
    book.bets[0].isClaimed = true;
    server.delay(Op::ClaimBetFailed, 2);
    app.tap("claim1");
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);
    app.waitForText(R::text(Text::WinAlreadyClaimed));
    EXPECT_EQ(server.received(Op::PlaceBet).size(), 2u);
    EXPECT_EQ(server.received(Op::ClaimBet).size(), 1u);
    expectGold(kGold);
}

TEST_F(Football, ABetWhoseReplyIsCutIsPlacedOnceAndItsDialogClosesOnceTheBalanceShows)
{
    signIn();
    enter();
    server.cutAt(Op::PlaceBet);
    openBet("match2kind0", "300000");
    app.tap("confirm");
    answerNotice("Mất kết nối khi giao dịch");
    // Left open, it would invite the same bet again.
    app.waitForNoDialog(1);
    EXPECT_EQ(server.received(Op::PlaceBet).size(), 1u);
    expectGold(kGold - 300'000);
}

TEST_F(Football, AClaimWhoseReplyIsCutIsMadeOnceAndTheBalanceShows)
{
    const int me = signIn();
    book.bets = {{me, 1, Bookmaker::Team1, 200'000}};
    book.finish(1, 1, 0);
    enter();
    showTab("winningsTab", Op::WinningBets);
    server.cutAt(Op::ClaimBet);
    app.tap("claim1");
    answerNotice("Mất kết nối khi giao dịch");
    // The first request came from showTab. The second is made without a tap, as the client reloads
    // the list after the cut.
    waitForRequest(Op::WinningBets, 2);
    finishLoading();
    EXPECT_EQ(server.received(Op::ClaimBet).size(), 1u);
    // The stake was put in the book without being charged, so a payout must lift the balance above
    // kGold. Without this check the next would also pass if nothing had been paid.
    EXPECT_GT(server.player().gold, kGold);
    expectGold(server.player().gold);
    EXPECT_FALSE(app.isVisible("claim1"));
}

TEST_F(Football, SettledBetsShowTheirOutcomeAndAWinIsClaimedOnce)
{
    const int me = signIn();
    // Buttons number these from 1. Bet 4 guessed 2 - 1 right and pays in full. Bet 3 wins by only
    // one goal at -1 1/4, so it loses half of its 200,000, and the other half is there to claim:
    // hence two unclaimed. Bet 5 loses everything, and bets 1 and 2 have no result yet.
    book.bets = {{me, 4, Bookmaker::Over, 100'000},
                 {me, 3, Bookmaker::Team2, 300'000},
                 {me, 1, Bookmaker::Team1, 200'000},
                 {me, 2, Bookmaker::ExactScore, 100'000, {2, 1}},
                 {me, 1, Bookmaker::Over, 1'000'000}};
    book.finish(1, 1, 0);
    book.finish(2, 2, 1);
    book.match(3).status = Bookmaker::Status::Closed;
    enter();
    EXPECT_EQ(app.textOf("unclaimed"), "2");

    showTab("ownBetsTab", Op::OwnBets);
    // The cells of a row run together. In the second text the guess 2 - 1 is followed by the stake
    // 100K, the gain +500K and the result 2 - 1; the gain is the payout of 600K less the stake.
    for (const char* words : {"-1M1 - 0", "Tỷ số: 2 - 1100K+500K2 - 1", "-1 1/4200K-100K", "Đã đóng"})
        EXPECT_THAT(app.textOf("list"), HasSubstr(words));
    app.screenshot("football-own-bets");

    showTab("winningsTab", Op::WinningBets);
    app.tap("claim4");
    app.waitForDialog();
    app.screenshot("football-claimed");
    answerNotice("nhận 600.000");
    app.waitForNoDialog();
    expectGold(kGold + 600'000);
    EXPECT_TRUE(app.isVisible("claimed4"));
    EXPECT_FALSE(app.isVisible("claim4"));
    EXPECT_EQ(app.textOf("unclaimed"), "1");
    app.screenshot("football-winnings");

    book.bets[2].isClaimed = true;
    app.tap("claim3");
    app.waitForText(R::text(Text::WinAlreadyClaimed));
    EXPECT_TRUE(app.isVisible("claim3"));
    expectGold(kGold + 600'000);
    app.runFor(5);
    // Going to another tab and back asks for the winnings anew. Bets 3 and 4 are both claimed by
    // now, and the count is hidden rather than shown as 0.
    showTab("matchesTab", Op::Matches);
    showTab("winningsTab", Op::WinningBets);
    EXPECT_FALSE(app.isVisible("unclaimed"));
}

TEST_F(Football, EveryListCanBeEmptyOrLong)
{
    // The matches come last because enter has already shown them: in this order each tap changes
    // the tab.
    const std::pair<const char*, Op> tabs[] = {{"ownBetsTab", Op::OwnBets},
                                               {"latestBetsTab", Op::LatestBets},
                                               {"winningsTab", Op::WinningBets},
                                               {"matchesTab", Op::Matches}};
    const int me = signIn();
    book.matches.clear();
    enter();
    for (const auto& [tab, request] : tabs) {
        showTab(tab, request);
        EXPECT_TRUE(app.isVisible("empty")) << tab;
    }
    app.screenshot("football-empty");

    // The bets below all name match 1, which ends 4 - 0, so each Over wins and the winnings fill
    // up as well. The finished match is not listed for betting, so 41 matches still make 40 rows.
    book.finish(book.addMatch().id, 4, 0);
    for (int count = 0; count < 40; ++count) {
        book.addMatch();
        book.bets.push_back({me, 1, Bookmaker::Over, 100'000});
    }
    for (const auto& [tab, request] : tabs) {
        showTab(tab, request);
        EXPECT_FALSE(app.isVisible("empty")) << tab;
        EXPECT_EQ(rowCount(), 40u) << tab;
    }
    // The rows go while their logos may still be on the way.
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);
}

TEST_F(Football, ALateListDoesNotSpeakForTheTabThatIsShown)
{
    signIn();
    enter();
    server.delay(Op::OwnBets, 1);
    // Tapped without showTab, which would wait for the very reply that must come late. The player
    // has no bets, so this list is empty and would put up the empty sign if it were taken for the
    // matches.
    app.tap("ownBetsTab");
    showTab("matchesTab", Op::Matches);
    app.runFor(2);
    finishLoading();
    EXPECT_FALSE(app.isVisible("empty"));
}

TEST_F(Football, ANameOpensThatPlayersBetsButScrollingByItDoesNot)
{
    const int me = signIn();
    const int other = server.accounts.addBot("Nguyễn Hoàng Thiên Phúc Đại Gia", kGold).id;
    // The stakes run from 250,000 to 1,250,000 and add up to the 3,750,000 expected in the dialog.
    for (int kind = 0; kind < 5; ++kind)
        book.bets.push_back({other, 5 - kind, 4 - kind, 250'000 * (kind + 1), {1, 1}});
    enter();
    showTab("latestBetsTab", Op::LatestBets);
    EXPECT_THAT(app.textOf("bettor5"), testing::EndsWith("…"));
    app.screenshot("football-latest-bets");
    app.drag("bettor4", {0, 60});
    app.runFor(2);
    EXPECT_FALSE(app.dialog());

    app.tap("bettor3");
    app.waitForText("5 lần");
    EXPECT_THAT(app.textOf(app.dialog()), HasSubstr("3.750.000"));
    finishLoading();
    app.screenshot("football-player-bets");
    app.tap("close");
    app.waitForNoDialog();

    Dialogs::playerCuoc(me);
    app.waitFor("noBets");
}

TEST_F(Football, RanksBeyondTheLimitAreCapped)
{
    EXPECT_EQ(FootballBetScene::getRankText(0), R::text(Text::Unranked));
    EXPECT_EQ(FootballBetScene::getRankText(100), "Hạng 100");
    EXPECT_EQ(FootballBetScene::getRankText(101), "Hạng 100+");
}

// Builds an option with goals in hundredths, so 125 stands for 1 1/4. Both lines get the same
// number, whichever of them the kind is about.
Retained<KeoData> keoOf(KeoKind kind, Favourite favourite, int goals, int ratio = 0)
{
    Retained<KeoData> keo = makePart<KeoData>();
    keo->kind = kind;
    keo->match->favourite = favourite;
    keo->match->keoTrenDuoiValue = keo->match->keoTaiXiuValue = goals;
    keo->match->ratios.fill(ratio);
    return keo;
}

TEST_F(Football, EachOptionIsExplainedFromItsOwnSide)
{
    using enum KeoKind;
    constexpr Favourite first = Favourite::Team1, second = Favourite::Team2, neither = Favourite::None;
    // Kind, favourite, goals, the value shown, and words from the explanation. The favourite gives
    // the goals away, so 25 reads -1/4 on its side and 1/4 on the other. No words means that there
    // is no explanation.
    const std::tuple<KeoKind, Favourite, int, std::string, std::string> cases[] = {
        {Team2, second, 0, "0", "Hòa: hoàn cược"},
        {Team1, first, 25, "-1/4", "Hòa: mất nửa"},
        {Team2, first, 25, "1/4", "Hòa: ăn nửa"},
        {Team1, second, 25, "1/4", "Hòa: ăn nửa"},
        {Team2, second, 75, "-3/4", "Thắng cách 1 bàn: ăn nửa"},
        {Team1, first, 125, "-1 1/4", "Thắng cách 1 bàn: mất nửa"},
        {Team2, first, 125, "1 1/4", "Thua cách từ 2 bàn: mất cược\nThua cách 1 bàn: ăn nửa"},
        {Team1, second, 175, "1 3/4", "Thua cách 2 bàn: mất nửa"},
        {Over, neither, 225, "2 1/4", "Đúng 2 bàn: mất nửa"},
        {Over, neither, 275, "2 3/4", "Đúng 3 bàn: ăn nửa"},
        {Under, neither, 275, "2 3/4", "tối đa 2 bàn: ăn đủ\nĐúng 3 bàn: mất nửa"},
        {Team1, neither, 100, "1", ""},
        {Team2, first, -75, "-3/4", ""},
        {Under, neither, -25, "-1/4", ""},
        {ExactScore, first, 0, "", ""},
    };
    FootballBetUtil::init();
    for (const auto& [kind, favourite, goals, value, words] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " at " << goals);
        const Retained<KeoData> keo = keoOf(kind, favourite, goals);
        EXPECT_EQ(FootballBetUtil::getKeoValue(keo, true), value);
        EXPECT_THAT(FootballBetUtil::getKeoDes(keo), HasSubstr(words));
        // HasSubstr accepts any text when the words are empty, so this is what catches an
        // explanation where none belongs.
        EXPECT_EQ(FootballBetUtil::getKeoDes(keo).empty(), words.empty());
    }
}

TEST_F(Football, WinningsFollowTheStakeAsItWouldBeSent)
{
    const auto winnings = [](KeoKind kind, int ratio, const char* typed) {
        return FootballBetUtil::getWinnings(keoOf(kind, Favourite::None, 0, ratio), FootballBetUtil::parseStake(typed));
    };
    // The dots are dropped from the stake. At -95, a stake of 100,000 returns itself plus 95
    // percent.
    EXPECT_EQ(winnings(KeoKind::Over, -95, "100.000"), 195'000);
    // For an exact score the ratio covers the whole payout: 800 is eight times the stake, with
    // nothing added.
    EXPECT_EQ(winnings(KeoKind::ExactScore, 800, "1.000.000"), 8'000'000);
    EXPECT_EQ(winnings(KeoKind::ExactScore, -800, "100000"), 0);
    // Plainly multiplied, these two would overflow int64_t and could come out negative.
    EXPECT_GT(winnings(KeoKind::Team1, INT32_MAX, "999999999999"), 0);
}

} // namespace
} // namespace tolvy

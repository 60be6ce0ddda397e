// The player keeps their seat, their cards and their gold whatever happens to the link or to the application.

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "network/commands/ShopCommands.h"
#include "network/connection/ServerAPI.h"
#include "table/TableScenario.h"

namespace tolvy {
namespace {

using loopback::CatchUp;

struct Outage {
    const char* name;
    CatchUp catchUp;
    /// In every move, the link breaks once in place of each of these that is due.
    std::set<Op> lost;
};

class BrokenLink : public TableScenario, public testing::WithParamInterface<Outage> {
protected:
    void keepCutting()
    {
        server.cutWhen([this](const Message& message) {
            if (stillToLose.erase(message.op) == 0)
                return false;
            ++cuts;
            keepCutting();
            return true;
        });
    }

    std::set<Op> stillToLose;
    size_t cuts = 0;
};

TEST_P(BrokenLink, TheGameGoesOn)
{
    server.catchUp = GetParam().catchUp;
    sitDown();
    dealShortGame();
    keepCutting();
    for (int index = 0; index < ShortGame::kLength; ++index) {
        SCOPED_TRACE(testing::Message() << "move " << index);
        stillToLose = GetParam().lost;
        playShortGame(index, index + 1);
    }
    EXPECT_EQ(server.table().winner, 0);
    EXPECT_EQ(server.sent(Op::TableInfo).size() == 1, GetParam().catchUp == CatchUp::MissedEvents);

    stillToLose = GetParam().lost;
    server.table().deal();
    waitUntilInStep();
    app.waitForNoDialog();
    EXPECT_GT(cuts, 0u);
    EXPECT_GE(server.received(Op::Reconnect).size(), cuts);
    move(server.table().suggestion());
    waitUntilInStep();
}

// The whole table replaces everything after the first lost message, so the later messages of a move get rows of their
// own.
const Outage kOutages[] = {
    {"MissedEvents", CatchUp::MissedEvents, {Op::Deal, Op::Discard, Op::Chop, Op::Finish, Op::Jackpot}},
    {"MissedEventsLateInAMove", CatchUp::MissedEvents, {Op::Chop, Op::Jackpot, Op::Countdown}},
    {"MissedEventsCutAgain", CatchUp::MissedEvents, {Op::Discard, Op::PrepareGame, Op::StartSync}},
    {"WholeTable", CatchUp::WholeTable, {Op::Deal, Op::Discard}},
    {"WholeTableLateInAMove", CatchUp::WholeTable, {Op::Chop, Op::Finish, Op::Countdown}},
    {"WholeTableCutAgain", CatchUp::WholeTable, {Op::Chop, Op::Jackpot, Op::Reconnect, Op::TableInfo, Op::TableSync}},
};

INSTANTIATE_TEST_SUITE_P(, BrokenLink, testing::ValuesIn(kOutages), [](const auto& row) { return row.param.name; });

/// A new process finds the game after that many moves.
class Restart : public TableScenario, public testing::WithParamInterface<int> {};

TEST_P(Restart, TheGameGoesOn)
{
    Table& table = server.openTable({.bots = 3});
    launchAs(
        [&](loopback::Account& player) {
            table.sit(player);
            table.isPaused = true;
            table.setDeal(ShortGame::kHands, ShortGame::kLeader);
            table.deal();
            for (int index = 0; index < GetParam(); ++index)
                table.play(parseCards(ShortGame::kMoves[index]));
        },
        SceneId::Table);
    waitUntilInStep();
    playShortGame(GetParam());
    EXPECT_EQ(table.winner, 0);
}

INSTANTIATE_TEST_SUITE_P(AfterMove, Restart, testing::Range(0, ShortGame::kLength + 1));

using Recovery = TableScenario;

TEST_F(Recovery, TheLeaderHasNothingToBeatEvenIfTheServerStillNamesTheirPlay)
{
    server.catchUp = CatchUp::WholeTable;
    Table& table = sitDown();
    dealShortGame();
    playShortGame(0, 6);
    table.lastPosition = 0;
    table.lastCards = parseCards("Jb Jn");
    server.cut();
    waitForRequest(Op::Sync);
    table.lastPosition = Table::kNobody;
    table.lastCards.clear();
    settle();

    waitUntilInStep();
    EXPECT_FALSE(app.isVisible("pass"));
    playShortGame(6, 7);
}

TEST_F(Recovery, TheTableDetailsAnsweredAfterAGoldPushKeepThePush)
{
    Table& table = server.openTable({});
    server.delay(Op::TableInfo, 2);
    launchAs([&](loopback::Account& player) { table.sit(player); }, SceneId::Table);
    waitForRequest(Op::TableInfo);
    server.grant(Op::FreeGold, 50'000);
    app.waitUntil([&] { return !server.sent(Op::TableInfo).empty(); }, 5, "the table's details");
    for (int round = 0; round < 2; ++round)
        waitUntilIdle();
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), server.player().gold);
    EXPECT_EQ(app.textOf("gold"), Formats::number(server.player().gold));
}

TEST_F(Recovery, ALinkThatBreaksDuringTheDealStillLetsThePlayerLeave)
{
    server.catchUp = CatchUp::WholeTable;
    Table& table = sitDown();
    table.isPaused = true;
    table.deal();
    settle();
    server.cut();
    waitForRequest(Op::Sync);
    waitUntilInStep();
    app.pressBack();
    waitForRequest(Op::LeaveTable);
}

TEST_F(Recovery, AResizedScreenLaysTheTableOutAgainAndTheGameGoesOn)
{
    sitDown();
    dealShortGame();
    playShortGame(0, 6);
    EXPECT_EQ(game().getContentSize().width, 1920);
    app.resize({1560, 720});
    waitUntilInStep();
    EXPECT_EQ(game().getContentSize().width, 2340);
    settle();
    app.screenshot("table-resized");
    playShortGame(6);
}

/// The player taps a play or a pass on their own turn while the link is down.
struct TapWhileDown {
    const char* name;
    bool isPass;
    /// Meanwhile the turn runs out, the server passes for the player, and the others play on until the player's turn
    /// comes again, facing another pair that the old play would beat.
    bool runsOut;
    CatchUp catchUp;
    /// The table is read again from scratch once the link is back, rather than caught up.
    bool readAgain = false;
};

class TapWhileTheLinkIsDown : public TableScenario, public testing::WithParamInterface<TapWhileDown> {};

TEST_P(TapWhileTheLinkIsDown, GoesOnlyOnTheTurnOnWhichItWasTapped)
{
    server.catchUp = GetParam().catchUp;
    AppSettings::getInstance()->set(Setting::TableResumeMode, GetParam().readAgain);
    Table& table = sitDown();
    table.isPaused = true;
    table.setDeal({"Jb Jn", "3n 3r 6b 6n 7b 7n", "4n 4r", ""}, 1);
    table.deal();
    waitUntilInStep();
    for (const char* cards : {"3n 3r", "4n 4r", ""})
        ASSERT_TRUE(table.play(parseCards(cards)));
    waitUntilInStep();
    app.waitFor("discard");
    app.runFor(0.6);

    server.setListening(false);
    app.waitUntil([] { return !ServerAPI::isSessionOpen(); });
    const loopback::Cards tapped = GetParam().isPass ? loopback::Cards{} : parseCards("Jb Jn");
    select(tapped);
    app.tap(tapped.empty() ? "pass" : "discard");
    app.runFor(1);
    if (GetParam().runsOut) {
        ASSERT_TRUE(table.play({}));
        for (const char* cards : {"6b 6n", "", "7b 7n", "", ""})
            ASSERT_TRUE(table.play(parseCards(cards)));
        ASSERT_TRUE(table.isTurnOf(server.player()));
    }
    server.setListening(true);
    waitForRequest(Op::Reconnect);
    waitUntilInStep();

    if (GetParam().runsOut) {
        // Until the client has heard where the game stands, and played that out.
        for (int round = 0; round < 2; ++round)
            waitUntilIdle();
        app.waitUntil([&] { return !game().isAnimating(); });
        waitUntilIdle();
        EXPECT_TRUE(server.received(Op::Discard).empty());
        EXPECT_TRUE(table.isTurnOf(server.player()));
        EXPECT_EQ(table.lastCards, parseCards("7b 7n"));
        move(parseCards("Jb Jn"));
    } else {
        waitForRequest(Op::Discard);
        EXPECT_FALSE(table.isTurnOf(server.player()));
        EXPECT_EQ(table.lastCards, tapped.empty() ? parseCards("4n 4r") : tapped);
    }
    waitUntilInStep();
    waitUntilIdle();
    EXPECT_EQ(server.received(Op::Discard).size(), 1u);
}

const TapWhileDown kTapsWhileDown[] = {
    {"PlayOnATurnThatRanOut", false, true, CatchUp::MissedEvents},
    {"PassOnATurnThatRanOut", true, true, CatchUp::MissedEvents},
    {"PlayOnATurnThatRanOutWholeTable", false, true, CatchUp::WholeTable},
    {"PlayOnATurnThatWaited", false, false, CatchUp::MissedEvents},
    {"PassOnATurnThatWaited", true, false, CatchUp::MissedEvents},
    {"PlayOnATurnThatWaitedWholeTable", false, false, CatchUp::WholeTable},
    {"PlayOnATurnThatWaitedTableReadAgain", false, false, CatchUp::MissedEvents, true},
    {"PlayOnATurnThatRanOutTableReadAgain", false, true, CatchUp::MissedEvents, true},
};

INSTANTIATE_TEST_SUITE_P(, TapWhileTheLinkIsDown, testing::ValuesIn(kTapsWhileDown),
                         [](const auto& row) { return row.param.name; });

/// Whether the table is read again from scratch once the link is back, rather than caught up.
class BackWhileTheLinkIsDown : public TableScenario, public testing::WithParamInterface<bool> {};

TEST_P(BackWhileTheLinkIsDown, LeavesTheTableOnceItIsBack)
{
    AppSettings::getInstance()->set(Setting::TableResumeMode, GetParam());
    sitDown({});
    server.setListening(false);
    app.waitUntil([] { return !ServerAPI::isSessionOpen(); });
    app.pressBack();
    app.runFor(1);
    server.setListening(true);
    app.waitForScene(SceneId::GameLobby);
    EXPECT_EQ(server.received(Op::LeaveTable).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, BackWhileTheLinkIsDown, testing::Bool(),
                         [](const auto& row) { return row.param ? "TableReadAgain" : "TableCaughtUp"; });

class Background : public TableScenario {
protected:
    /// Makes the short game's moves at the server while the client is away.
    void missMoves(int first, int end)
    {
        for (int index = first; index < end; ++index)
            ASSERT_TRUE(server.table().play(parseCards(ShortGame::kMoves[index])));
    }

    /// The old game ends and a new one begins while the client is away, after `meanwhile`.
    void awayWhileANewGameBegins(Table& table, const std::function<void()>& meanwhile = {})
    {
        awayWhile([&] {
            if (meanwhile)
                meanwhile();
            missMoves(0, ShortGame::kLength);
            table.deal();
        });
        waitForRequest(Op::TableInfo, 2);
        waitUntilInStep();
    }

    /// The server credits gold and coins by itself.
    void grantMoney()
    {
        server.grant(Op::AdminMoneyChange, 1'000'000, 300);
        server.grant(Op::MoneyCredited, 0, 200);
        server.grant(Op::FreeGold, 50'000);
    }

    /// Once whatever the client asked on its way back has been answered, and what that led it to ask too.
    void expectTheServersMoney()
    {
        for (int round = 0; round < 2; ++round)
            waitUntilIdle();
        const PlayerInfo* client = Global::getInstance()->getPlayerInfo();
        EXPECT_EQ(client->getGold(), server.player().gold);
        EXPECT_EQ(client->getCoin(), server.player().coins);
    }
};

TEST_F(Background, TheMissedPlaysAreShownAndThePlayerPlaysOn)
{
    sitDown();
    dealShortGame();
    awayWhile([&] { missMoves(0, ShortGame::kChop + 2); });
    waitUntilInStep();
    EXPECT_EQ(server.received(Op::TableInfo).size(), 1u);
    playShortGame(ShortGame::kChop + 2);
}

TEST_F(Background, ANewGameIsFetchedInsteadOfReplayingTheOldOne)
{
    Table& table = sitDown();
    dealShortGame();
    awayWhileANewGameBegins(table);
    EXPECT_EQ(app.dialog(), nullptr);
}

TEST_F(Background, AMoneyReplyAmongTheEventsThatANewGameDropsIsStillCounted)
{
    Table& table = sitDown();
    dealShortGame();
    const loopback::Account& player = server.player();
    const int coins = player.coins;
    awayWhileANewGameBegins(table, [&] {
        // A gold pack bought before, whose reply comes while the player is away.
        BuyItemCommand::send(1, {}, {});
        waitForRequest(Op::BuyItem);
    });
    const PlayerInfo* client = Global::getInstance()->getPlayerInfo();
    app.waitUntil([&] { return client->getCoin() == player.coins; }, 5, "the coins that the server holds");
    EXPECT_EQ(player.coins, coins - 100);
    EXPECT_EQ(client->getGold(), player.gold);
    EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
    EXPECT_TRUE(server.received(Op::NewConnection).empty()) << "the reply was not left to time out";
}

TEST_F(Background, APlayerWhoLostTheSeatKeepsTheWinnings)
{
    Table& table = sitDown();
    dealShortGame();
    const int64_t before = server.player().gold;
    awayWhile([&] {
        missMoves(0, ShortGame::kLength);
        table.remove(server.player(), loopback::Leave::Idle);
    });
    EXPECT_GT(server.player().gold, before);
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), server.player().gold);
    app.waitForScene(SceneId::GameLobby);
    app.waitForText(R::text(Text::RemovedForIdling).substr(0, 10));
}

TEST_F(Background, MoneyPushedWhileAwayCountsThoughANewGameDropsTheQueue)
{
    Table& table = sitDown();
    dealShortGame();
    awayWhileANewGameBegins(table, [this] { grantMoney(); });
    expectTheServersMoney();
}

TEST_F(Background, MoneyPushedWhileAwayCountsThoughThePlayerLostTheSeat)
{
    Table& table = sitDown();
    dealShortGame();
    awayWhile([&] {
        grantMoney();
        table.remove(server.player(), loopback::Leave::Idle);
    });
    app.waitForScene(SceneId::GameLobby);
    expectTheServersMoney();
}

} // namespace
} // namespace tolvy

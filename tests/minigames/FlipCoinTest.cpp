/*
 * Plays the coin game's scene by touch against the loopback server, with the coin's falls scripted
 * on the server's side. A test logs in with a set amount of gold, makes calls and follows the
 * scene's state through the toss and result to a held prize or a fresh start. Labels, the client's
 * gold and the server's account are then compared. Some tests replace, delay or cut replies to see
 * that the scene recovers and counts the gold once.
 */
#include "minigames/MiniGameScenario.h"
#include "minigames/flipcoin/FlipCoinScene.h"

namespace tolvy {
namespace {

using enum FlipCoinGameState;

class FlipCoin : public MiniGameScenario {
protected:
    void enter(int64_t gold = 1'000'000)
    {
        logIn([gold](loopback::Account& player) { player.gold = gold; });
        open(SceneId::FlipCoin);
        waitFor(Ready);
    }

    // The cast holds only while the coin scene is showing, so this must not be used after leaving
    // for the lobby.
    FlipCoinGameState state() { return static_cast<FlipCoinScene*>(app.scene())->getGameState(); }
    void waitFor(FlipCoinGameState wanted)
    {
        app.waitUntil([&] { return state() == wanted; });
        // One more step lets the scene act on the new state before the test looks or taps.
        app.step();
    }
    void call(const char* side, FlipCoinGameState outcome)
    {
        // Requests are counted before the tap, so that the wait is for this call and not an
        // earlier one.
        const size_t before = server.received(Op::FlipCoin).size();
        app.tap(side);
        waitForRequest(Op::FlipCoin, before + 1);
        settle();
        waitFor(outcome);
    }
    std::string digits(const char* name) { return static_cast<BitmapLabel*>(app.find(name))->getString(); }

    loopback::CoinGame& game = server.state<loopback::CoinGame>();
};

TEST_F(FlipCoin, ARunWinsDoublesAndStops)
{
    // True falls heads and false tails, one entry for each toss.
    game.sides = {true, false};
    enter();
    EXPECT_EQ(app.textOf("rank"), R::text(Text::Unranked));
    app.tap("stake1");
    // The label shows what the next right call would make: 100K on a stake of 50K, then 200K once
    // the 100K is won.
    EXPECT_EQ(digits("prize"), "100K");
    app.screenshot("flip-ready");

    call("heads", Flipping);
    // The balances that follow the call have the stake taken, and come while the coin is in the air.
    app.waitUntil([&] { return app.textOf("gold") == "950K"; });
    EXPECT_EQ(state(), Flipping);
    app.runFor(0.4);
    app.screenshot("flip-toss");
    // Back during the toss neither leaves nor stops it: the result still follows.
    app.pressBack();
    waitFor(Result);
    app.runFor(0.6);
    app.screenshot("flip-right");
    waitFor(Won);
    EXPECT_EQ(digits("prize"), "200K");

    call("tails", Won);
    EXPECT_TRUE(app.isVisible("tailsUp"));
    EXPECT_EQ(app.textOf("gold"), "950K") << "a run takes its stake once";
    EXPECT_EQ(server.received(Op::FlipCoin).back().payload, std::string("\0\2\2", 3));
    app.tap("gold");
    answerNotice(R::text(Text::FlipCoinFinishFirst));
    app.waitForNoDialog();

    app.tap("claim");
    app.runFor(1);
    EXPECT_EQ(digits("prizeWon"), "200.000");
    app.screenshot("flip-prize");
    waitFor(Ready);
    // 1'000'000 less the stake of 50'000 plus the prize of 200'000. The total below counts the net
    // gain of 150'000.
    expectGold(1'150'000);
    EXPECT_EQ(app.textOf("total0"), "150.000");
    EXPECT_EQ(app.textOf("rank"), "Hạng 1");
}

TEST_F(FlipCoin, TheThirdRightCallEndsTheRunAndATouchSkipsEachResult)
{
    game.sides = {true, true, true};
    enter();
    for (const FlipCoinGameState next : {Won, Won, End}) {
        call("heads", Result);
        app.tap("result");
        // Checked without a wait, as the touch must end the result at once.
        ASSERT_EQ(state(), next);
    }
    app.tap("result");
    waitFor(Ready);
    app.runFor(3);
    // One request on entering and one after the run. The three seconds before this give a surplus
    // one time to show.
    EXPECT_EQ(server.received(Op::FlipCoinInfo).size(), 2u);
    // A stake of 10'000 doubled three times is 80'000, less the stake: 70'000 gained.
    expectGold(1'070'000);
}

TEST_F(FlipCoin, AWrongCallLosesTheStakeAndTheNextOneIsAffordable)
{
    game.sides = {false};
    enter();
    app.tap("stake4");
    answerNotice(R::text(Text::FlipCoinNotEnoughGold), "cancel");
    app.waitForNoDialog();
    // Enough for the fourth stake, 1'000'000, with 60'000 left over. That cannot pay for it again,
    // so the selection drops to 10'000 and its prize of 20.000.
    server.player().gold = 1'060'000;
    app.tap("stake3");

    call("heads", Result);
    app.runFor(0.8);
    EXPECT_TRUE(app.isVisible("tailsUp"));
    app.screenshot("flip-wrong");
    waitFor(Ready);
    expectGold(60'000);
    EXPECT_EQ(digits("prize"), "20.000");
}

TEST_F(FlipCoin, ARefusedCallOrAnUnknownReplyPutsTheGameBack)
{
    game.sides = {true};
    enter();
    call("heads", Won);
    // A refusal for want of gold keeps the run and its prize, which can still be claimed below.
    server.answer(Op::FlipCoin, Message(Op::FlipCoin).i8(2));
    call("heads", Won);
    answerNotice(R::text(Text::FlipCoinNotEnoughGold), "cancel");
    app.waitForNoDialog();
    app.tap("claim");
    waitFor(Ready);

    // A code the client does not know returns it to the start, with no gold changed.
    server.answer(Op::FlipCoin, Message(Op::FlipCoin).i8(7));
    call("tails", Ready);
    expectGold(1'010'000);
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);
}

TEST_F(FlipCoin, LeavingInARunAsksFirstAndCollectsThePrize)
{
    game.sides = {true};
    enter();
    call("heads", Won);
    app.pressBack();
    app.waitForDialog();
    // The first Back opens the question and the second only closes it, with the run still held.
    app.pressBack();
    app.waitForNoDialog();

    app.tap("back");
    app.waitForDialog();
    app.screenshot("flip-leave");
    app.tap("confirm");
    app.waitForScene(SceneId::MainLobby);
    EXPECT_EQ(server.player().gold, 1'010'000);
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), 1'010'000);
}

TEST_F(FlipCoin, ALeaveConfirmedCollectsThePrizeOnceWhateverBackFollows)
{
    game.sides = {true, true, true};
    // One login serves all three passes, and each uses one of the scripted falls.
    logIn([](loopback::Account& player) { player.gold = 1'000'000; });
    // Back in the frame of the tap, in the next one, and mid-effect.
    for (const int frames : {0, 1, 6}) {
        open(SceneId::FlipCoin);
        waitFor(Ready);
        call("heads", Won);
        // Read after the stake was taken, so collecting the prize must raise it.
        const int64_t before = server.player().gold;
        app.tap("back");
        app.waitForDialog();
        // The prize is collected after the Back.
        server.delay(Op::FlipCoinInfo, 1);
        app.tapThenBack("confirm", frames);
        app.waitForScene(SceneId::MainLobby);
        settle();
        EXPECT_GT(server.player().gold, before) << frames;
        EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), server.player().gold) << frames;
    }
}

TEST_F(FlipCoin, TheSelectionFollowsAShorterListAndNoStakesMeansNoCalls)
{
    enter(9'000'000);
    app.tap("stake4");
    // The stakes change on the server while the client still has the fifth selected. With two left
    // the selection moves to the last, 2'000, which gives the prize of 4000.
    game.stakes = {1'000, 2'000};
    ++game.version;
    server.on(Op::FlipCoin, [](loopback::Request& in) {
        // The gold moves with no message of its own, so the client shows 8'000'000 only if it
        // takes up the new balance after the reply.
        in.player().gold -= 1'000'000;
        in.reply(Message(Op::FlipCoin).i8(0));
    });
    call("heads", Ready);
    EXPECT_EQ(digits("prize"), "4000");
    expectGold(8'000'000);

    game.stakes.clear();
    ++game.version;
    call("heads", Ready);
    // With no stakes left, a touch where the button stands must start nothing.
    app.tapAt(app.find("heads")->toWorld({50, 50}));
    EXPECT_EQ(state(), Ready);
    EXPECT_FALSE(app.isVisible("stake0"));
}

TEST_F(FlipCoin, ACallWhoseReplyIsCutIsMadeOnceAndTheGameComesBack)
{
    game.sides = {false};
    enter();
    server.cutAt(Op::FlipCoin);
    app.tap("heads");
    answerNotice("Mất kết nối khi giao dịch");
    waitFor(Ready);
    // The call is not sent again after the link returns, since the server had already taken the
    // stake for it.
    EXPECT_EQ(server.received(Op::FlipCoin).size(), 1u);
    expectGold(1'000'000 - 10'000);
}

TEST_F(FlipCoin, AStandingAnsweredLateCountsNoGoldThatMovedSinceItWasAsked)
{
    enter(990'000);
    open(SceneId::MainLobby);
    server.delay(Op::FlipCoinInfo, 1.5);
    open(SceneId::FlipCoin);
    // This is the second request, after the one on first entering. The gift must wait for it, so
    // that the standing is written with the older gold.
    waitForRequest(Op::FlipCoinInfo, 2);
    // The gift overtakes the standing, which the server wrote before it.
    server.grant(Op::FreeGold, 300'000);
    app.waitUntil([&] { return server.heldBack() == 0; });
    waitUntilIdle();
    waitFor(Ready);
    // 990'000 and the gift of 300'000, counted once: the older standing neither undoes the gift
    // nor adds to it.
    expectGold(1'290'000);
}

} // namespace
} // namespace tolvy

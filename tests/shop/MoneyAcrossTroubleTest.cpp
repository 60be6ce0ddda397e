#include "dialogs/Dialogs.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/Wallet.h"
#include "server/Shop.h"
#include "shop/ShopScenario.h"
#include "support/OtherProcess.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

constexpr int64_t kGold = 20'000'000;
constexpr int kCoins = 10'000;

/// A purchase whose reply comes late, or is lost with the link, is counted once on both sides, and the player hears
/// what became of it.
class MoneyAcrossTrouble : public ShopScenario {
protected:
    void buyFirstGoldPack()
    {
        app.tap("goldPack1");
        answer("5.000.000");
    }

    /// A genuine card of 500 coins; each serial can be used once.
    void topUpByCard(const std::string& serial = "123")
    {
        app.tap("coins");
        app.type("cardSerial", serial);
        app.type("cardPin", std::string(serial.rbegin(), serial.rend()));
        app.tap("topUp");
    }

    void signOut()
    {
        open(SceneId::MainLobby);
        app.pressBack();
        app.waitForScene(SceneId::Login);
        waitForRequest(Op::Logout);
    }

    /// As the device's own account, the one that `enter` made.
    void signInAgain()
    {
        app.tap("quickLogin");
        app.waitForScene(SceneId::MainLobby);
    }

    /// A new account of name and password, which the server welcomes with no notice.
    void signInAsSomeoneElse()
    {
        server.onLogin = [](Account& player) { player.features.erase(Switch::Welcome); };
        app.tap("account");
        app.tap("register");
        app.type("userName", "thanhtam");
        app.type("password", "bimat123");
        app.tap("submit");
        app.waitForScene(SceneId::MainLobby);
    }

    /// The reply comes once the player is back in the lobby.
    void leaveTheShopBeforeTheReply(Op reply, const std::function<void()>& buy)
    {
        enter(SceneId::Shop);
        server.delay(reply, 2);
        buy();
        app.tap("back");
        app.waitForScene(SceneId::MainLobby);
    }

    /// Once the client has come back from a link that broke.
    void waitForTheLinkBack()
    {
        waitForRequest(Op::NewConnection);
        settle();
    }

    /// Signs out while the server's answer to what `send` asked is on its way, and in again once it has come;
    /// `otherAccount` signs in as someone else in between.
    void signOutBeforeTheAnswer(Op answer, const std::function<void()>& send, bool otherAccount = false)
    {
        server.delay(answer, 2);
        send();
        signOut();
        app.waitUntil([&] { return !server.sent(answer).empty(); });
        app.runFor(1);
        if (otherAccount) {
            signInAsSomeoneElse();
            EXPECT_THAT(readNotices(), testing::IsEmpty());
            signOut();
        }
        signInAgain();
        readNotices();
    }

    /// The link breaks before the server has read the first purchase, and the client has to sign in again; the purchase
    /// goes again then.
    void breakTheLinkBeforeTheFirstPurchaseIsRead()
    {
        server.answer(Op::NewConnection, Message(Op::NewConnectionFailed));
        const loopback::Handler verify = server.on(Op::VerifyPurchase, {});
        server.on(Op::VerifyPurchase, [this, verify](loopback::Request& in) {
            if (std::exchange(isPurchaseRead_, true))
                verify(in);
            else
                server.cut();
        });
    }

    /// The market reports a purchase of 200 coins, whose verification the server then has on its way.
    void reportAWaitingPurchase(ScriptedMarket& market)
    {
        reportCoins(market);
        waitForRequest(Op::VerifyPurchase);
    }

    /// Once the client has signed in again, the purchase of 200 coins has gone again, and it is told and counted once.
    void expectThePurchaseSentAgainAndCountedOnce()
    {
        waitForRequest(Op::VerifyPurchase, 2);
        EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("200 xu")));
        expectBalances(kGold, kCoins + 200);
        EXPECT_EQ(server.player().chargedCoins, 200);
    }

    static int boughtShown() { return Global::getInstance()->getPlayerInfo()->getChargedCoin(); }

    void reportCoins(ScriptedMarket& market) { Store::report(market.purchaseOf({.productId = "coins_200"})); }

    /// The link breaks in place of the reply; the client comes back and asks where the money stands.
    void expectSettledAfterTheCut()
    {
        const std::string notice = "Mất kết nối khi giao dịch";
        app.waitUntil([&] { return app.dialog() && app.textOf(app.dialog()).find(notice) != std::string::npos; });
        app.screenshot("money-settled");
        answer(notice);
        EXPECT_EQ(server.received(Op::NewConnection).size(), 1u);
        EXPECT_EQ(server.received(Op::ProfileOverview).size(), 1u);
    }

    bool isPurchaseRead_ = false;
};

TEST_F(MoneyAcrossTrouble, AGoldPackSoldAfterThePlayerLeftTheShopIsCountedThere)
{
    leaveTheShopBeforeTheReply(Op::BuyItem, [this] { buyFirstGoldPack(); });
    answer(Text::SuccessTitle);
    expectBalances(kGold + 5'000'000, kCoins - 100);
    EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
}

TEST_F(MoneyAcrossTrouble, ACardUsedAfterThePlayerLeftTheShopCreditsItsCoinsThere)
{
    leaveTheShopBeforeTheReply(Op::CardTopUp, [this] { topUpByCard(); });
    answer("500 xu");
    expectBalances(kGold, kCoins + 500);
    EXPECT_EQ(server.received(Op::CardTopUp).size(), 1u);
}

TEST_F(MoneyAcrossTrouble, AGoldPackWhoseReplyIsCutIsSoldOnceAndTheBalancesAreAskedFor)
{
    enter(SceneId::Shop);
    server.cutAt(Op::BuyItem);
    buyFirstGoldPack();
    expectSettledAfterTheCut();
    expectBalances(kGold + 5'000'000, kCoins - 100);
    EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
    EXPECT_EQ(app.textOf("gold"), "25M");
}

TEST_F(MoneyAcrossTrouble, ACardWhoseReplyIsCutIsUsedOnceAndItsCoinsShow)
{
    enter(SceneId::Shop);
    server.cutAt(Op::CardTopUp);
    topUpByCard();
    expectSettledAfterTheCut();
    // Only the login record carries the coins ever bought, so that total waits for the next sign-in.
    expectGoldAndCoins(kGold, kCoins + 500);
    EXPECT_EQ(server.received(Op::CardTopUp).size(), 1u);
    EXPECT_FALSE(shows(Text::CardUsed));
}

// The server's balances are the only truth: after each of these the client shows what the server holds, the server has
// acted once, and only the player whose money it was has been told.

TEST_F(MoneyAcrossTrouble, APurchasePaidWhileTheLinkIsDownIsVerifiedOnceItIsBack)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    server.setListening(false);
    app.waitUntil([] { return !NetworkManager::getInstance()->isConnected(); });
    Store::report(market.purchaseOf({.productId = "coins_200"}));
    app.runFor(2);
    server.setListening(true);
    waitForTheLinkBack();
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("200 xu")));
    EXPECT_EQ(server.received(Op::VerifyPurchase).size(), 1u);
    expectBalances(kGold, kCoins + 200);
}

TEST_F(MoneyAcrossTrouble, APurchaseWhoseAnswerIsCutIsSentAgainAndCreditedOnce)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    server.cutAt(Op::VerifyPurchase);
    Store::report(market.purchaseOf({.productId = "coins_200"}));
    waitForTheLinkBack();
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("200 xu")));
    EXPECT_EQ(server.received(Op::VerifyPurchase).size(), 2u);
    EXPECT_EQ(server.received(Op::NewConnection).size(), 1u);
    expectBalances(kGold, kCoins + 200);
}

TEST_F(MoneyAcrossTrouble, APurchaseReportedWhileNobodyIsSignedInWaitsForTheNextSignIn)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    signOut();
    // A market may report a purchase again while it is still unfinished.
    const StoreEvent paid = market.purchaseOf({.productId = "coins_200"});
    Store::report(paid);
    Store::report(paid);
    app.runFor(2);
    EXPECT_TRUE(server.received(Op::VerifyPurchase).empty());
    signInAgain();
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("200 xu")));
    EXPECT_EQ(server.received(Op::VerifyPurchase).size(), 1u);
    expectBalances(kGold, kCoins + 200);
}

TEST_F(MoneyAcrossTrouble, ACardThatRaisesTheLevelAfterALostOneIsCountedOnce)
{
    enter(SceneId::Shop);
    server.cutAt(Op::CardTopUp);
    topUpByCard("123");
    expectSettledAfterTheCut();
    topUpByCard("124");
    EXPECT_THAT(readNotices(), testing::IsSupersetOf({HasSubstr("500 xu"), HasSubstr("50.000")}));
    EXPECT_EQ(server.received(Op::CardTopUp).size(), 2u);
    expectMoneyAndLevel(kGold + 50'000, kCoins + 1'000, 1);
    EXPECT_EQ(app.textOf("vip"), "VIP1");
}

TEST_F(MoneyAcrossTrouble, ALevelUpLostWithTheLinkStillShowsTheNewLevel)
{
    enter(SceneId::Shop, [](Account& player) { player.chargedCoins = 500; });
    server.cutAt(Op::VipLevelUp);
    topUpByCard();
    waitForTheLinkBack();
    readNotices();
    EXPECT_EQ(server.received(Op::NewConnection).size(), 1u);
    expectMoneyAndLevel(kGold + 50'000, kCoins + 500, 1);
    EXPECT_EQ(app.textOf("vip"), "VIP1");
}

TEST_F(MoneyAcrossTrouble, AGiftPushedAfterAReadThatHoldsItIsNotCountedTwice)
{
    enter(SceneId::Shop, [](Account& player) { player.chargedCoins = 500; });
    // The level's gift comes after the balances that the card's answer asks for, which hold it already.
    server.delay(Op::MoneyCredited, 2);
    topUpByCard();
    app.waitUntil([&] { return !server.sent(Op::MoneyCredited).empty(); });
    readNotices();
    expectMoneyAndLevel(kGold + 50'000, kCoins + 500, 1);
}

TEST_F(MoneyAcrossTrouble, ALateCardAfterTheProfileHasReadTheBalancesShowsNoCoinsTwice)
{
    const int32_t id = enter(SceneId::Shop).id;
    server.delay(Op::CardTopUp, 2);
    topUpByCard();
    waitForRequest(Op::CardTopUp);
    Dialogs::playerInfo(id);
    waitForRequest(Op::ProfileOverview);
    int mostCoins = 0;
    app.waitUntil([&] {
        mostCoins = std::max(mostCoins, Global::getInstance()->getPlayerInfo()->getCoin());
        return shows(Text::SuccessTitle);
    });
    readNotices();
    EXPECT_LE(mostCoins, kCoins + 500) << "the client showed coins that the server did not hold";
    expectMoneyAndLevel(kGold, kCoins + 500, 0);
}

TEST_F(MoneyAcrossTrouble, AReplyThatComesWhileNobodyIsSignedInIsToldToNobody)
{
    Account& buyer = enter(SceneId::Shop);
    server.delay(Op::BuyItem, 2);
    buyFirstGoldPack();
    signOut();
    app.runFor(3);
    EXPECT_EQ(server.sent(Op::BuyItem).size(), 1u) << "the reply has come to the login screen";
    EXPECT_EQ(app.dialog(), nullptr);

    signInAsSomeoneElse();
    ASSERT_NE(server.player().id, buyer.id);
    EXPECT_THAT(readNotices(), testing::IsEmpty());
    expectMoneyAndLevel(kGold, kCoins, 0);

    // The login record already holds the pack.
    signOut();
    signInAgain();
    EXPECT_THAT(readNotices(), testing::IsEmpty());
    expectMoneyAndLevel(kGold + 5'000'000, kCoins - 100, 0);
}

TEST_F(MoneyAcrossTrouble, AReplyLostWhileThePlayerSignsOutAndInIsToldToThem)
{
    enter(SceneId::Shop);
    server.withhold(Op::BuyItem);
    buyFirstGoldPack();
    waitForRequest(Op::BuyItem);
    signOut();
    signInAgain();
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("Mất kết nối khi giao dịch")));
    expectMoneyAndLevel(kGold + 5'000'000, kCoins - 100, 0);
    EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
}

// Coins ever bought: the login record counts whatever the server answered before it.

TEST_F(MoneyAcrossTrouble, ACardAnsweredWhileItsPlayerIsSignedOutIsCountedOnceAtTheNextSignIn)
{
    enter(SceneId::Shop);
    signOutBeforeTheAnswer(Op::CardTopUp, [this] {
        topUpByCard();
        waitForRequest(Op::CardTopUp);
    });
    expectBalances(kGold, kCoins + 500);
    EXPECT_EQ(server.player().chargedCoins, 500);
}

TEST_F(MoneyAcrossTrouble, APurchaseAnsweredWhileAnotherAccountIsSignedInIsCountedOnceForItsOwn)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    signOutBeforeTheAnswer(
        Op::VerifyPurchase,
        [&] {
            reportCoins(market);
            waitForRequest(Op::VerifyPurchase);
        },
        true);
    expectBalances(kGold, kCoins + 200);
    EXPECT_EQ(server.player().chargedCoins, 200);
}

TEST_F(MoneyAcrossTrouble, APurchaseSentAgainAfterTheClientHadToSignInAgainIsCountedOnce)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    server.answer(Op::NewConnection, Message(Op::NewConnectionFailed));
    server.cutAt(Op::VerifyPurchase);
    reportCoins(market);
    expectThePurchaseSentAgainAndCountedOnce();
}

TEST_F(MoneyAcrossTrouble, APurchaseThatTheServerHadNotReadBeforeASignInAgainIsCountedUnderTheNewRecord)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    breakTheLinkBeforeTheFirstPurchaseIsRead();
    reportCoins(market);
    expectThePurchaseSentAgainAndCountedOnce();
    EXPECT_EQ(server.received(Op::Login).size(), 1u) << "the client has signed in again";
}

TEST_F(MoneyAcrossTrouble, APurchaseThatWaitedForACardAndWentAgainAfterASignInAgainIsCountedOnce)
{
    ScriptedMarket market;
    enter(SceneId::Shop);
    breakTheLinkBeforeTheFirstPurchaseIsRead();
    server.delay(Op::CardTopUp, 1);
    topUpByCard();
    waitForRequest(Op::CardTopUp);
    // It waits for the card's answer, which the next login record counts, before it goes.
    reportCoins(market);
    waitForRequest(Op::VerifyPurchase, 2);
    readNotices();
    EXPECT_EQ(server.player().chargedCoins, 700);
    EXPECT_EQ(boughtShown(), 700);
}

TEST_F(MoneyAcrossTrouble, ASignInAgainAfterALostLinkShowsItsFiguresWhereThePlayerStayed)
{
    enter(SceneId::Shop);
    server.answer(Op::NewConnection, Message(Op::NewConnectionFailed));
    // A coin credit that the server made while the link was down, whose push was never sent.
    server.player().coins += 500;
    server.cut();
    app.waitUntil([] { return Global::getInstance()->getPlayerInfo()->getCoin() == kCoins + 500; });
    waitUntilIdle();
    expectGoldAndCoins(kGold, kCoins + 500);
    EXPECT_EQ(app.sceneId(), SceneId::Shop);
    EXPECT_EQ(app.textOf("coins"), "10.500");
}

TEST_F(MoneyAcrossTrouble, APurchaseThatTheMarketReportsAgainAfterItsAnswerIsNeitherToldNorCountedAgain)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    // Nothing finishes a purchase with the market, so it goes on reporting it.
    const StoreEvent paid = market.purchaseOf({.productId = "coins_200"});
    Store::report(paid);
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("200 xu")));
    Store::report(paid);
    EXPECT_THAT(readNotices(), testing::IsEmpty());
    expectBalances(kGold, kCoins + 200);
    EXPECT_EQ(server.player().chargedCoins, 200);
}

TEST(MoneyAfterARestart, AReceiptAnsweredBeforeTheClientRestartedIsNeitherSentNorToldAgain)
{
    struct Launch : ShopScenario {
        void TestBody() override {}

        /// The market reports its first purchase, as it does at every start until the purchase is finished.
        std::vector<std::string> reportTheFirstPurchase()
        {
            enter(SceneId::MainLobby);
            ScriptedMarket market;
            Store::report(market.purchaseOf({.productId = "coins_200"}));
            return readNotices();
        }
        size_t verifications() const { return server.received(Op::VerifyPurchase).size(); }
    };
    inOtherProcess([] {
        Launch first;
        EXPECT_THAT(first.reportTheFirstPurchase(), testing::ElementsAre(HasSubstr("200 xu")));
    });
    Launch again;
    EXPECT_THAT(again.reportTheFirstPurchase(), testing::IsEmpty());
    EXPECT_EQ(again.verifications(), 0u);
}

TEST(MoneyAfterARestart, APurchaseCreditedAsTheClientWasKilledCountsItsCoinsBoughtOnce)
{
    struct Launch : ShopScenario {
        void TestBody() override {}

        void reportTheFirstPurchase()
        {
            ScriptedMarket market;
            Store::report(market.purchaseOf({.productId = "coins_200"}));
        }

        /// The server credits the purchase, and the client is killed before its answer comes.
        void killedBeforeTheAnswer()
        {
            enter(SceneId::MainLobby);
            server.withhold(Op::VerifyPurchase);
            reportTheFirstPurchase();
            app.waitUntil([&] { return server.player().chargedCoins == 200; });
            std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }

        /// The login record counts the purchase, and the server answers the market's repeat as it answered the first.
        std::vector<std::string> startAgain()
        {
            enter(SceneId::MainLobby, [](Account& player) {
                player.coins += 200;
                player.chargedCoins = 200;
            });
            server.answer(Op::VerifyPurchase, Message(Op::VerifyPurchase).i32(200));
            reportTheFirstPurchase();
            waitForRequest(Op::VerifyPurchase);
            return readNotices();
        }
    };
    inOtherProcess([] { Launch().killedBeforeTheAnswer(); });
    Launch again;
    EXPECT_THAT(again.startAgain(), testing::ElementsAre(HasSubstr("200 xu")));
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getChargedCoin(), 200);
}

// A reply finds the request that it answers.

TEST_F(MoneyAcrossTrouble, ACardsLevelUpIsNotTakenForAWaitingPurchase)
{
    ScriptedMarket market;
    enter(SceneId::Shop, [](Account& player) { player.chargedCoins = 500; });
    server.delay(Op::VerifyPurchase, 3);
    reportAWaitingPurchase(market);
    topUpByCard();
    app.waitUntil([&] { return !server.sent(Op::VerifyPurchase).empty() && !server.sent(Op::CardTopUp).empty(); });
    EXPECT_THAT(readNotices(), testing::Contains(HasSubstr("Bạn đã mua thành công 200 xu")));
    expectBalances(kGold + 50'000, kCoins + 700);
    EXPECT_EQ(server.player().chargedCoins, 1'200);
}

TEST_F(MoneyAcrossTrouble, ALevelUpFromATextMessageIsNotTakenForAWaitingPurchase)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby, [](Account& player) { player.chargedCoins = 500; });
    server.withhold(Op::VerifyPurchase);
    reportAWaitingPurchase(market);
    loopback::topUpByTextMessage(server, server.player(), 500);
    EXPECT_THAT(readNotices(), testing::Contains(HasSubstr("nâng tổng nạp lên 1000 xu")));
    expectMoneyAndLevel(kGold + 50'000, kCoins + 700, 1);
    EXPECT_EQ(boughtShown(), 1'000) << "the purchase is still unanswered";
}

TEST_F(MoneyAcrossTrouble, ATextMessagesLevelUpIsNotTakenForAWaitingPurchaseWhateverComesBetween)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby, [](Account& player) { player.chargedCoins = 500; });
    server.withhold(Op::VerifyPurchase);
    // The market does not say what was bought, so any level-up could be the purchase's answer.
    StoreEvent purchase = market.purchaseOf({.productId = "coins_200"});
    purchase.item.reset();
    Store::report(purchase);
    waitForRequest(Op::VerifyPurchase);
    // A toast, and the answer to the read that the credit asks for, come between the credit and its level-up.
    server.delay(Op::VipLevelUp, 1);
    loopback::topUpByTextMessage(server, server.player(), 500);
    server.push(Message(Op::Toast).text("Chào mừng"));
    app.waitUntil([&] { return server.heldBack() == 0; });
    EXPECT_THAT(readNotices(), testing::Contains(HasSubstr("nâng tổng nạp lên 1000 xu")));
    expectMoneyAndLevel(kGold + 50'000, kCoins + 700, 1);
    EXPECT_EQ(boughtShown(), 1'000) << "the purchase is still unanswered";
}

TEST_F(MoneyAcrossTrouble, ACreditThatBroughtNoLevelUpDoesNotTakeALaterPurchasesLevelUp)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby);
    // The credit brings no level-up, but a level given outright comes before the client has read the balances.
    loopback::topUpByTextMessage(server, server.player(), 200);
    server.player().vipLevel = 1;
    server.player().chargedCoins = 1'900;
    server.push(Message(Op::VipLevelUp).i8(1).i32(0));
    app.waitUntil([] { return Wallet::isSure(); });
    waitUntilIdle();
    readNotices();
    // The purchase reaches the next level, so its answer is a level-up of its own coins.
    reportAWaitingPurchase(market);
    app.waitUntil([&] { return server.sent(Op::VipLevelUp).size() == 2; });
    readNotices();
    EXPECT_EQ(boughtShown(), 400) << "the purchase is answered";
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getVipLevel(), 2);
}

TEST_F(MoneyAcrossTrouble, ALevelUpPushedAloneIsNotTakenForAWaitingPurchase)
{
    ScriptedMarket market;
    enter(SceneId::MainLobby, [](Account& player) { player.chargedCoins = 500; });
    server.delay(Op::VerifyPurchase, 2);
    reportAWaitingPurchase(market);
    server.push(Message(Op::VipLevelUp).i8(1).i32(500));
    app.waitUntil([&] { return server.heldBack() == 0; });
    EXPECT_THAT(readNotices(), testing::Contains(HasSubstr("Bạn đã mua thành công 200 xu")));
    EXPECT_EQ(boughtShown(), 700);
}

TEST_F(MoneyAcrossTrouble, AReadWrittenBeforeAPackIsSoldCountsNothingWhenItComesAfterTheSale)
{
    enter(SceneId::Shop);
    // The read's answer is written before the pack is sold, and comes after the sale's.
    server.delay(Op::ProfileOverview, 1);
    Wallet::readBalances();
    waitForRequest(Op::ProfileOverview);
    buyFirstGoldPack();
    server.delay(Op::ProfileOverview, 3);
    app.waitUntil([&] { return server.sent(Op::ProfileOverview).size() == 1; });
    settle();
    EXPECT_FALSE(Wallet::isSure()) << "the read that holds the sale is still to come";
    answer(Text::SuccessTitle);
    app.waitUntil([&] { return server.heldBack() == 0; });
    waitUntilIdle();
    EXPECT_TRUE(Wallet::isSure());
    expectGoldAndCoins(kGold + 5'000'000, kCoins - 100);
}

TEST_F(MoneyAcrossTrouble, AProfileLeftBeforeItLoadedDoesNotAnswerTheBalanceRead)
{
    const int32_t other = server.accounts.add("hoanganh", "bimat456").id;
    enter(SceneId::Shop);
    // The read that follows the pack is answered late, and the profile's request overtakes it.
    server.delay(Op::ProfileOverview, 2);
    buyFirstGoldPack();
    answer(Text::SuccessTitle);
    waitForRequest(Op::ProfileOverview);
    Dialogs::playerInfo(other);
    waitForRequest(Op::ProfileOverview, 2);
    app.pressBack();
    app.waitForNoDialog();
    app.tap("back");
    app.waitForScene(SceneId::MainLobby);
    app.waitUntil([&] { return server.sent(Op::ProfileOverview).size() >= 2; });
    readNotices();
    expectGoldAndCoins(kGold + 5'000'000, kCoins - 100);
    EXPECT_EQ(app.textOf("gold"), "25M");
}

TEST_F(MoneyAcrossTrouble, TheOwnCardClosedBeforeItLoadedDoesNotAnswerTheReadThatFollowsAPurchase)
{
    enter(SceneId::Shop);
    // The card's answer is written now, with the gold before the pack, and comes after the read's.
    server.delay(Op::ProfileOverview, 2);
    Dialogs::playerInfo(server.player().id);
    waitForRequest(Op::ProfileOverview);
    app.pressBack();
    app.waitForNoDialog();
    buyFirstGoldPack();
    answer(Text::SuccessTitle);
    app.waitUntil([&] { return server.heldBack() == 0; });
    waitUntilIdle();
    expectGoldAndCoins(kGold + 5'000'000, kCoins - 100);
    EXPECT_EQ(app.textOf("gold"), "25M");
}

// Money that the server tells by itself.

TEST_F(MoneyAcrossTrouble, MoneyPushedAsTheLinkBreaksShowsOnceItIsBack)
{
    enter(SceneId::MainLobby);
    const std::tuple<Op, int64_t, int> pushes[] = {
        {Op::AdminMoneyChange, 1'000'000, 0}, {Op::MoneyCredited, 0, 200}, {Op::FreeGold, 50'000, 0}};
    size_t links = 0;
    for (const auto& [push, gold, coins] : pushes) {
        SCOPED_TRACE(testing::Message() << "push " << static_cast<int>(push));
        server.cutAt(push);
        server.grant(push, gold, coins);
        waitForRequest(Op::NewConnection, ++links);
        readNotices();
        expectGoldAndCoins(server.player().gold, server.player().coins);
    }
    expectGoldAndCoins(kGold + 1'050'000, kCoins + 200);
}

TEST_F(MoneyAcrossTrouble, ALevelUpWaitingBehindItsCreditIsToldAfterAReconnectionChangesTheScene)
{
    enter(SceneId::GameLobby, [](Account& player) { player.chargedCoins = 500; });
    loopback::topUpByTextMessage(server, server.player(), 500);
    // The credit's notice shows, and the level-up waits behind it.
    app.waitUntil([] {
        return std::ranges::any_of(SceneManager::getInstance()->getActiveScene()->getDialogManager()->getDialogs(),
                                   [](TDialog* dialog) { return dialog->isWaiting(); });
    });
    server.answer(Op::NewConnection, Message(Op::NewConnectionFailed));
    server.cut();
    app.waitForScene(SceneId::MainLobby);
    const std::vector<std::string> notices = readNotices();
    EXPECT_EQ(std::ranges::count_if(notices,
                                    [](const std::string& notice) {
                                        return notice.find("nâng tổng nạp lên 1000 xu") != std::string::npos;
                                    }),
              1);
    expectMoneyAndLevel(kGold + 50'000, kCoins + 500, 1);
}

TEST_F(MoneyAcrossTrouble, ANoticeBehindOneWhoseButtonOpensTheShopIsToldThere)
{
    enter(SceneId::MainLobby);
    server.grant(Op::AdminMoneyChange, 0, 777);
    server.grant(Op::FreeGold, 50'000);
    answer("50.000");
    app.waitForScene(SceneId::Shop);
    EXPECT_THAT(readNotices(), testing::ElementsAre(HasSubstr("777")));
    expectGoldAndCoins(kGold + 50'000, kCoins + 777);
}

// The wrong player.

TEST_F(MoneyAcrossTrouble, ALevelUpReachedAfterSigningOutOpensNothingAndIsToldToNobody)
{
    enter(SceneId::Shop, [](Account& player) { player.chargedCoins = 500; });
    for (const Op answer : {Op::MoneyCredited, Op::CardTopUp, Op::VipLevelUp})
        server.delay(answer, 2);
    topUpByCard();
    waitForRequest(Op::CardTopUp);
    signOut();
    app.waitUntil([&] { return !server.sent(Op::VipLevelUp).empty(); });
    app.runFor(1);
    EXPECT_THAT(readNotices(), testing::IsEmpty()) << "on the login screen";

    signInAsSomeoneElse();
    EXPECT_THAT(readNotices(), testing::IsEmpty());
    expectMoneyAndLevel(kGold, kCoins, 0);
}

} // namespace
} // namespace tolvy

#include "shop/ShopScenario.h"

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

    void topUpByCard()
    {
        app.tap("coins");
        app.type("cardSerial", "123");
        app.type("cardPin", "321");
        app.tap("topUp");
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

} // namespace
} // namespace tolvy

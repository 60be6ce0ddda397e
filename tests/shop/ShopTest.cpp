/*
 * Plays the shop as a player would, by tapping and typing in the client, while a loopback server
 * answers and keeps its own account of the player. A test prepares the account and the scripted
 * answers first, enters the scene, works through dialogs and toasts in the order they come, and
 * then compares balances. The number of requests the server received tells whether a step was
 * refused by the client or by the server.
 */
#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "shop/ShopScenario.h"
#include "support/ScriptedHost.h"
#include "ui/layout/TSprite.h"

#include <mutex>

namespace tolvy {
namespace {

// The gold of an account that a test has not prepared otherwise; such an account also starts with
// 10.000 coins.
constexpr int64_t kGold = 20'000'000;

// The recorded log is static, so it belongs to the process and not to one test. Nothing here
// empties it: a check that a text is absent also covers lines that earlier tests recorded.
class Shop : public ShopScenario {
protected:
    void typeCard(const std::string& serial, const std::string& pin)
    {
        app.type("cardSerial", serial);
        app.type("cardPin", pin);
    }

    Texture* pictureOf(const std::string& name) { return static_cast<Sprite*>(app.find(name))->getTexture(); }

    /// From now on.
    static void recordLog()
    {
        Log::setSink([](const std::string& line) {
            const std::lock_guard lock(logMutex);
            log += line + '\n';
        });
    }

    static std::string logged()
    {
        const std::lock_guard lock(logMutex);
        return log;
    }

private:
    static inline std::mutex logMutex;
    // Never freed, so a line logged while statics are being destroyed still finds the string.
    static inline std::string& log = *new std::string;
};

TEST_F(Shop, SellsAGoldPackWithTheVipBonusForTheLastCoin)
{
    enter(SceneId::Shop, [](Account& player) { player.coins = 200, player.vipLevel = 3; });
    app.screenshot("shop-gold");

    app.tap("goldPack2");
    app.waitForDialog();
    app.screenshot("shop-confirm");
    answer("16.500.000");
    answer(Text::SuccessTitle);
    // The pack takes exactly the 200 coins, and its 16.500.000 gold turns 20.000.000 into the
    // 36.5M on show.
    expectBalances(kGold + 16'500'000, 0);
    EXPECT_EQ(app.textOf("gold"), "36.5M");

    app.tap("goldPack1");
    answer(Text::NotEnoughCoinsForPack);
    EXPECT_TRUE(app.isVisible("topUp"));
    // Still one request: with 0 coins left, the client turns the second purchase down without
    // asking the server.
    EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
}

TEST_F(Shop, SaysWhyAPackWasRefused)
{
    enter(SceneId::Shop);
    for (const auto& [code, words] : {std::pair(1, Text::GoldPackNeedsCoins),
                                      {3, Text::GoldPackNeedsVip},
                                      {4, Text::GoldPackLimitReached},
                                      {-7, Text::ShopBusy}}) {
        // The scripted reply has to stand before the tap that asks for it.
        server.answer(Op::BuyItem, Message(Op::BuyItemFailed).i8(code));
        app.tap("goldPack1");
        answer("5.000.000");
        app.waitForText(R::text(words));
    }
    expectBalances(kGold, 10'000);
}

TEST_F(Shop, HidesWhatIsSwitchedOff)
{
    enter(SceneId::Shop, [](Account& player) {
        player.features = {Switch::SimpleTheme, Switch::NoPurchases, Switch::NoVip};
    });
    EXPECT_FALSE(shows(Text::TopUpByCard) || shows(Text::BuyCoins) || app.isVisible("vip"));
    EXPECT_TRUE(app.isVisible("goldPack5") && !app.isVisible("goldPack6"));
    EXPECT_TRUE(server.received(Op::ContentProvider).empty());

    app.tap("coins");
    EXPECT_TRUE(app.isVisible("goldPack0"));
    server.push(Message(Op::VipLevelUp).i8(-5).i32(100));
    app.waitForDialog();
    EXPECT_FALSE(app.find("newVipBadge")->getContentSize().isEmpty());
}

TEST_F(Shop, TopsUpByCardAndKeepsTheCodesOutOfTheLog)
{
    // The last byte marks the providers that are down, one bit each. 0b001 rules out provider0, so
    // the card goes to provider1 until the player picks another; that is the 1 read from the
    // request below.
    server.answer(Op::ContentProvider, Message(Op::ContentProvider).i8(0).i8(0).i8(0b001));
    enter(SceneId::Shop);
    recordLog();
    app.tap("coins");
    app.tap("topUp");
    expectToast(Text::CardCodesRequired);

    typeCard("7701234567", "5550001112");
    app.screenshot("shop-card");
    app.tap("topUp");
    expectToast(Text::CardInvalid);
    loopback::Reader first = waitForRequest(Op::CardTopUp);
    EXPECT_EQ(first.text(), "7701234567");
    EXPECT_EQ(first.text(), "5550001112");
    EXPECT_EQ(first.i8(), 1);
    expectBalances(kGold, 10'000);

    // Only the pin is typed anew, because a refused card leaves the serial in its field.
    app.type("cardPin", "7654321077");
    app.tap("provider2");
    app.tap("topUp");
    answer(Text::SuccessTitle);
    EXPECT_EQ(server.received(Op::CardTopUp).back().payload.back(), 2);
    expectBalances(kGold, 10'500);
    EXPECT_EQ(app.textOf("coins"), "10.500");

    // The accepted card has emptied the fields, so the same tap now asks for the codes.
    app.tap("topUp");
    app.waitForText(R::text(Text::CardCodesRequired));
    EXPECT_THAT(logged(), Not(testing::ContainsRegex("7701234567|5550001112|7654321077")));
}

/// A card of 500 coins takes the player to VIP1, whose 50.000 gold the server grants.
class VipCard : public Shop {
protected:
    void topUpToVip1()
    {
        enter(SceneId::Shop, [](Account& player) { player.chargedCoins = 500; });
        app.tap("coins");
        typeCard("12", "21");
        app.tap("topUp");
    }

    // The answer and the level-up both tell of the same 500 coins. Adding them twice would give
    // 11.000 coins or a charged total of 1.500.
    void expectReadAndCountedOnce()
    {
        app.waitUntil([&] { return !app.dialog(); });
        EXPECT_EQ(server.received(Op::CardTopUp).size(), 1u);
        expectBalances(kGold + 50'000, 10'500);
        EXPECT_EQ(server.player().chargedCoins, 1'000);
        EXPECT_EQ(app.textOf("vip"), "VIP1");
    }

    static constexpr const char* kCardNotice = "Nạp thẻ thành công! Bạn nhận được 500 xu";
    static constexpr const char* kLevelUp = "Bạn vừa nạp 500 xu, nâng tổng nạp lên 1000 xu";
    static constexpr const char* kGift = "cộng vàng 50.000";
};

TEST_F(VipCard, AnswersTheCardFirstAndCountsItsCoinsOnce)
{
    topUpToVip1();
    answer(kCardNotice);
    app.waitForDialog();
    app.screenshot("vip-card-level-up");
    answer(kLevelUp, "close");
    answer(kGift);
    expectReadAndCountedOnce();
}

TEST_F(VipCard, CountsTheCoinsOnceWhenTheLevelUpOvertakesTheAnswer)
{
    // The server writes the level-up before its answer.
    server.before(Op::CardTopUp, [this] {
        // Sent by hand ahead of the answer; the server's own level-up is then withheld, so the
        // client hears of it once.
        server.push(Message(Op::VipLevelUp).i8(1).i32(500));
        server.withhold(Op::VipLevelUp);
    });
    topUpToVip1();
    answer(kCardNotice);
    answer(kGift);
    answer(kLevelUp, "close");
    expectReadAndCountedOnce();
}

TEST_F(Shop, ReportsACardThatGetsNoAnswer)
{
    enter(SceneId::Shop);
    server.on(Op::CardTopUp, [](loopback::Request&) {});
    app.tap("coins");
    typeCard("12", "21");
    app.tap("topUp");
    answer("Chưa có kết quả nạp thẻ");
    expectBalances(kGold, 10'000);

    server.answer(Op::CardTopUp, Message(Op::CardTopUp).i8(10));
    // The codes are still in their fields after the silence, so this tap sends the same card
    // again.
    app.tap("topUp");
    app.waitForText(R::text(Text::CardPending));
    EXPECT_EQ(server.received(Op::CardTopUp).size(), 2u);
}

TEST_F(Shop, SendsNoCardWhileEveryProviderIsDown)
{
    server.answer(Op::ContentProvider, Message(Op::ContentProvider).i8(0).i8(0).i8(0b111));
    enter(SceneId::Shop);
    app.tap("coins");
    typeCard("12", "21");
    // The touch lands on provider0, which is down. It must choose nothing, so the next tap still
    // asks for a provider.
    app.tapAt(app.find("provider0")->getWorldBox().center());
    app.tap("topUp");
    app.waitForText(R::text(Text::ProviderRequired));
}

/// The host has to be scripted before the client starts it.
struct WithScriptedHost {
    ScriptedHost host{ScriptedHost::Classes::Desktop};
};

// Bases are built in the order written, so the host stands before Shop is constructed and goes
// only after it. Swapping the two would break that.
class SmsShop : protected WithScriptedHost, public Shop {};

TEST_F(SmsShop, PlacesOddPacksSafelyAndHandsTheMessageToTheHost)
{
    Message providers = Message(Op::ContentProvider).i8(3);
    // Positions -1 and 99 lie outside the shop's packs; these entries appear as goldPack7 and
    // goldPack8, both with the picture ShopPack1. Position 0 is goldPack0, and its 6, or 0b110,
    // names the second and third carriers.
    providers.i8(-1).i8(-3).i64(111'000).i32(5'000).text("8077").text("A");
    providers.i8(99).i8(14).i64(222'000).i32(5'000).text("8177").text("B");
    providers.i8(0).i8(6).i64(333'000).i32(10'000).text("8677").text("<br/>NAP [ID]");
    server.answer(Op::ContentProvider, providers.i8(0b110).i8(0));
    const std::string id = std::to_string(enter(SceneId::Shop).id);

    EXPECT_THAT(app.textOf("goldPack7"), HasSubstr("111.000"));
    EXPECT_THAT(app.textOf("goldPack8"), HasSubstr("222.000"));
    EXPECT_EQ(pictureOf("goldPack7"), TSprite::texture(Picture::ShopPack1));
    EXPECT_EQ(pictureOf("goldPack8"), TSprite::texture(Picture::ShopPack1));

    app.tap("goldPack0");
    app.waitForText(R::text(Text::SecondCarrier) + ", " + R::text(Text::ThirdCarrier));
    app.waitForDialog();
    app.screenshot("shop-sms");
    answer("<br/>NAP " + id);
    // The player's id has replaced [ID], and the body is percent-encoded, so a space arrives as
    // %20.
    EXPECT_THAT(host.openedLinks(1), testing::ElementsAre("sms:8677?body=%3Cbr%2F%3ENAP%20" + id));
    expectBalances(kGold, 10'000);
}

TEST_F(Shop, CreditsOnlyThePurchasesThatTheServerVerifies)
{
    ScriptedMarket market;
    AppSettings::getInstance()->set(Setting::BillingSecret, std::string("ours"));
    enter(SceneId::Shop);
    EXPECT_EQ(market.secret, "ours");
    recordLog();
    tapTab(Text::BuyCoins);
    app.screenshot("shop-coins");

    app.tap("coinPack0");
    app.waitForDialog();
    app.screenshot("shop-purchased");
    answer(Text::SuccessTitle);
    expectBalances(kGold, 10'200);

    market.signer = "forged:";
    app.tap("coinPack0");
    answer("Không xác nhận được giao dịch");

    market.outcome = StoreEvent::Kind::PurchaseCancelled;
    app.tap("coinPack0");
    waitUntilIdle();
    // The market numbers the cancelled order too, which makes three, but only the two reported as
    // purchases reach the server.
    EXPECT_EQ(market.orders, 3);
    EXPECT_EQ(server.received(Op::VerifyPurchase).size(), 2u);
    expectBalances(kGold, 10'200);
    EXPECT_THAT(logged(), HasSubstr("send iap purchase"));
    EXPECT_THAT(logged(), Not(HasSubstr("order-")));

    // The market finishes a purchase after the shop has gone, as a phone does with one that was left open: it is
    // paid for all the same.
    open(SceneId::MainLobby);
    market.signer = "signed:";
    Store::report(market.purchaseOf({.productId = "coins_200"}));
    answer("200 xu");
    EXPECT_EQ(server.received(Op::VerifyPurchase).size(), 3u);
    expectBalances(kGold, 10'400);

    // The unknown id must be passed over, while the price of coins_200 is kept for a shop opened
    // later.
    Store::report(
        {.kind = StoreEvent::Kind::ItemsRefreshed, .marketItems = {{"unknown", "1đ"}, {"coins_200", "22.000đ"}}});
    app.step();
    open(SceneId::Shop);
    waitUntilIdle();
    tapTab(Text::BuyCoins);
    EXPECT_THAT(app.textOf("coinPack0"), HasSubstr("22.000đ"));
}

TEST_F(Shop, CelebratesAPurchaseThatRaisesTheVipLevel)
{
    ScriptedMarket market;
    enter(SceneId::Shop);
    tapTab(Text::BuyCoins);
    app.tap("coinPack2");
    answer("cộng vàng 150.000");
    app.waitForDialog();
    app.screenshot("vip-level-up");
    answer("2000 xu", "close");
    expectBalances(kGold + 150'000, 12'000);
    EXPECT_EQ(app.textOf("vip"), "VIP2");
}

TEST_F(Shop, PretendsNoPurchaseWithoutAMarket)
{
    enter(SceneId::Shop);
    tapTab(Text::BuyCoins);
    for (const bool purchasesOn : {true, false}) {
        AppSettings::getInstance()->set(Setting::IapOn, purchasesOn);
        app.tap("coinPack0");
        app.waitForText(R::text(Text::PurchasesUnavailable));
        // Without this wait the second round could find the words left by the first.
        app.waitUntilGone(R::text(Text::PurchasesUnavailable));
    }
    EXPECT_TRUE(server.received(Op::VerifyPurchase).empty());
}

} // namespace
} // namespace tolvy

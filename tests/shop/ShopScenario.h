#pragma once

#include "core/session/Global.h"
#include "ids/Key.h"
#include "ids/Text.h"
#include "platform/billing/Store.h"
#include "support/Scenario.h"
#include "ui/Words.h"
#include "ui/dialog/TDialog.h"

#include <gmock/gmock.h>

namespace tolvy {

using loopback::Account;
using Switch = loopback::Feature;
using testing::HasSubstr;
using testing::Not;

/// A market in which every purchase ends as the test has arranged.
struct ScriptedMarket : Market {
    ScriptedMarket() { Store::getInstance()->setMarket(this); }

    void open(const std::string& given, const StoreAssets&, const StoreFields&) override { secret = given; }

    void buy(const CurrencyPack& pack, const std::string&) override
    {
        reported = purchaseOf(pack, outcome);
        Store::report(*reported);
    }

    StoreEvent purchaseOf(const CurrencyPack& pack, StoreEvent::Kind kind = StoreEvent::Kind::MarketPurchase)
    {
        const std::string receipt = pack.productId + "/order-" + std::to_string(++orders);
        return {kind,
                pack,
                {{R::text(Key::PurchaseReceipt), receipt}, {R::text(Key::PurchaseSignature), signer + receipt}}};
    }

    StoreEvent::Kind outcome = StoreEvent::Kind::MarketPurchase;
    std::string signer = "signed:";
    std::string secret;
    int orders = 0;
    /// What the last purchase reported.
    std::optional<StoreEvent> reported;
};

/// The steps that every scenario about money takes.
class ShopScenario : public Scenario {
protected:
    Account& enter(SceneId scene, std::function<void(Account&)> prepare = {})
    {
        Account& player = logIn(std::move(prepare));
        waitUntilIdle();
        open(scene);
        waitUntilIdle();
        return player;
    }

    /// Waits for a dialog that says so, and presses one of its buttons.
    void answer(const Words& part, const char* button = "confirm")
    {
        app.waitUntil([&] { return app.dialog() && app.textOf(app.dialog()).find(part) != std::string::npos; }, 30,
                      "a dialog that says " + part);
        const Weak<TDialog> dialog = app.waitForDialog();
        app.tap(button);
        app.waitUntil([&] { return !dialog || !dialog->getParent(); });
    }

    /// Waits for a toast to come, and to leave the header free again.
    void expectToast(const Words& text)
    {
        app.waitForText(text);
        app.waitUntil([&] { return !app.showsText(text); });
    }

    void tapTab(Text title) { app.tap(R::text(title)); }
    bool shows(Text text) { return app.showsText(R::text(text)); }

    void expectGoldAndCoins(int64_t gold, int coins)
    {
        const PlayerInfo* client = Global::getInstance()->getPlayerInfo();
        EXPECT_EQ(client->getGold(), gold);
        EXPECT_EQ(client->getCoin(), coins);
        EXPECT_EQ(server.player().gold, gold);
        EXPECT_EQ(server.player().coins, coins);
    }

    /// What the total of coins ever bought aside, which only the login record carries.
    void expectMoneyAndLevel(int64_t gold, int coins, int vipLevel)
    {
        expectGoldAndCoins(gold, coins);
        EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getVipLevel(), vipLevel);
        EXPECT_EQ(server.player().vipLevel, vipLevel);
    }

    /// Reads and closes the notices that come until the client is idle, and gives their texts in the order read.
    std::vector<std::string> readNotices()
    {
        std::vector<std::string> read;
        for (waitUntilIdle(); app.dialog(); waitUntilIdle()) {
            const Weak<TDialog> dialog = app.waitForDialog();
            read.push_back(app.textOf(dialog.get()));
            app.tap(app.isVisible("confirm") ? "confirm" : "close");
            app.waitUntil([&] { return !dialog || !dialog->getParent(); });
        }
        return read;
    }

    void expectBalances(int64_t gold, int coins)
    {
        expectGoldAndCoins(gold, coins);
        const PlayerInfo* client = Global::getInstance()->getPlayerInfo();
        EXPECT_EQ(client->getChargedCoin(), server.player().chargedCoins);
        EXPECT_EQ(client->getVipLevel(), server.player().vipLevel);
    }
};

} // namespace tolvy

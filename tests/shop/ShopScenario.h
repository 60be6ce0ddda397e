#pragma once

#include "core/session/Global.h"
#include "ids/Text.h"
#include "network/commands/Request.h"
#include "support/Scenario.h"
#include "ui/Words.h"
#include "ui/dialog/TDialog.h"

#include <gmock/gmock.h>

namespace tolvy {

using loopback::Account;
using Switch = loopback::Feature;
using testing::HasSubstr;
using testing::Not;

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

    /// Until the server has answered and the busy overlays are gone.
    void waitUntilIdle()
    {
        // A ping is sent behind whatever the client still has to send.
        const size_t pings = server.received(Op::Ping).size();
        app.step();
        Request(Event::Ping).send();
        waitForRequest(Op::Ping, pings + 1);
        settle();
        app.runFor(0.1);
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

    void expectBalances(int64_t gold, int coins)
    {
        expectGoldAndCoins(gold, coins);
        const PlayerInfo* client = Global::getInstance()->getPlayerInfo();
        EXPECT_EQ(client->getChargedCoin(), server.player().chargedCoins);
        EXPECT_EQ(client->getVipLevel(), server.player().vipLevel);
    }
};

} // namespace tolvy

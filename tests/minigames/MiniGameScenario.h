#pragma once

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "server/MiniGames.h"
#include "support/Scenario.h"

namespace tolvy {

class MiniGameScenario : public Scenario {
protected:
    /// The server, the client's record and the bottom bar all have this much.
    void expectGold(int64_t gold)
    {
        EXPECT_EQ(server.player().gold, gold);
        EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), gold);
        EXPECT_EQ(app.textOf("gold"), Formats::money(gold));
    }

    void answerNotice(const std::string& words, const char* button = "confirm")
    {
        app.waitForText(words);
        app.waitForDialog();
        app.tap(button);
        app.waitUntil([&] { return !app.showsText(words); });
    }
};

} // namespace tolvy

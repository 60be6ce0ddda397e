#pragma once

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "dialogs/Dialogs.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "support/Scenario.h"
#include "ui/scene/SceneId.h"

#include <gmock/gmock.h>

namespace tolvy {

using loopback::Account;
using testing::HasSubstr;
using testing::Not;

/// The steps that the scenarios of the player's own screens share.
class ProfileScenario : public Scenario {
protected:
    static PlayerInfo* player() { return Global::getInstance()->getPlayerInfo(); }
    static AppSettings* settings() { return AppSettings::getInstance(); }

    /// Blanks do not count, because a text loses one wherever it wraps.
    bool shows(Text text) const
    {
        const auto packed = [](std::string words) { return std::erase(words, ' '), words; };
        return packed(app.screenText()).find(packed(R::text(text))) != std::string::npos;
    }

    void expectText(Text text)
    {
        app.waitUntil([&] { return shows(text); }, 30, R::text(text));
    }

    /// Until the dialog on top has opened and waits for nothing.
    void waitForIdleDialog()
    {
        app.waitForDialog();
        app.step();
        app.step();
        app.waitUntilGone("loading", 5);
    }

    void tapAndWait(const std::string& button)
    {
        app.tap(button);
        waitForIdleDialog();
    }

    Account& addPlayer(const std::string& name, int64_t gold)
    {
        Account& account = server.accounts.addBot(name, gold);
        account.avatar.index = account.id % 10;
        return account;
    }
};

} // namespace tolvy

#pragma once

#include "profile/ProfileScenario.h"

namespace tolvy {

/// The steps that the scenarios of the login screen and the lobbies share.
class LobbyScenario : public ProfileScenario {
protected:
    void closeNotice()
    {
        app.waitForDialog();
        app.tap("close");
        app.waitForNoDialog();
    }

    /// Logs in with that much gold and walks into the room that suits it.
    Account& enterRoom(int64_t gold = 20'000'000)
    {
        Account& account = logIn([gold](Account& own) { own.gold = gold; });
        app.tap("play");
        app.waitForScene(SceneId::GameLobby);
        waitForLists();
        return account;
    }

    void waitForLists()
    {
        app.step();
        app.waitUntilGone("loading");
        settle();
    }
};

} // namespace tolvy

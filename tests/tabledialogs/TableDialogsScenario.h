#pragma once

#include "core/text/R.h"
#include "dialogs/Dialogs.h"
#include "ids/Text.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace tolvy {

using testing::HasSubstr;
using testing::Not;

/// A name that would turn red, or vanish, if it were taken for markup.
inline const std::string kMarkupName = "<text color=\"#f00\">Tí";

/// The steps that the scenarios of the table's dialogs share.
class TableDialogsScenario : public Scenario {
protected:
    /// Until the dialog on top has opened and has its list.
    void waitForIdleDialog()
    {
        app.waitForDialog();
        app.waitUntilGone("loading", 5);
    }

    void enterGameLobby()
    {
        logIn();
        open(SceneId::GameLobby);
        waitForRequest(Op::SwitchRoom);
        settle();
        app.waitUntilGone("loading");
    }
};

} // namespace tolvy

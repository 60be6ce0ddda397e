#include "app/Wiring.h"

#include "core/session/GlobalEvents.h"
#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "dialogs/Dialogs.h"
#include "host/social/FacebookService.h"
#include "ids/Text.h"
#include "network/commands/VipUpgrade.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/GlobalHandlers.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

std::vector<Ref*> sceneAndDialogs()
{
    TScene* scene = SceneManager::getInstance()->getActiveScene();
    if (!scene)
        return {};
    std::vector<Ref*> onScreen{scene};
    for (TDialog* dialog : scene->getDialogManager()->getDialogs())
        onScreen.push_back(dialog);
    return onScreen;
}

void wireCoreAndHost()
{
    GlobalEvents::findOnScreen = sceneAndDialogs;
    Convention::onTextCut = [](Label* label) { TUI::border(label, Color::Red); };
    AppSettings::onUpdateRequired = [] { DialogNotice::majorUpdate(Text::UpdateRequired); };
    AppSettings::onWebNotice = [](const std::string& message) { DialogNotice::alert(message); };
    FacebookService::setToastHook([](const std::string& text, float seconds) { Toasts::top(text, seconds); });
}

void wireDialogs()
{
    VipUpgrade::onUpgraded = Dialogs::increaseVipLevel;
    GlobalHandlers::onWebPage = Dialogs::webview;
    RichTextEvents::showProfile = [](int32_t userId) { Dialogs::playerInfo(userId); };
}

} // namespace

void wireLayers()
{
    wireCoreAndHost();
    wireDialogs();
}

} // namespace tolvy

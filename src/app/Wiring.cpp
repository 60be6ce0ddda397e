/*
 * Fills the static hooks of the lower layers with functions that reach the dialogs, scenes and
 * services above them. GameApp::onLaunch calls wireLayers before it switches to the first scene,
 * so the hooks are in place when that scene is built. No service starts at that point:
 * startServices is itself handed over as a hook, for SceneManager to call.
 */
#include "app/Wiring.h"

#include "core/session/GlobalEvents.h"
#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "core/util/Log.h"
#include "devtools/Debugger.h"
#include "dialogs/Dialogs.h"
#include "host/social/FacebookService.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "minigames/football/FootballBetScene.h"
#include "minigames/football/FootballBetUtil.h"
#include "network/commands/PasswordChange.h"
#include "network/commands/VipUpgrade.h"
#include "network/connection/MoneyRequests.h"
#include "scenes/shop/ShopScene.h"
#include "social/chat/ChatManager.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/GlobalHandlers.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

// The scene comes first, then its dialogs in their manager's order; without an active scene the
// list is empty. The pointers are borrowed, so the list is for use at once and not for keeping.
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
    // The dialog is queued with the scene manager instead of being opened inside the network
    // callback. The action may run after this call has returned, so it holds its own copies of the
    // values.
    VipUpgrade::onUpgraded = [](int level, int coins) {
        SceneManager::getInstance()->addPendingAction([level, coins] { Dialogs::increaseVipLevel(level, coins); });
    };
    MoneyRequests::tell = [](const std::string& message) {
        SceneManager::getInstance()->addPendingAction([message] { DialogNotice::alert(message); });
    };
    GlobalHandlers::onChat = [](ChatData* message) { ChatManager::getInstance()->receiveChat(message, true); };
    GlobalHandlers::onWebPage = Dialogs::webview;
    RichTextEvents::showProfile = [](int32_t userId) { Dialogs::playerInfo(userId); };
}

/// Starts what needs the texts and the settings, and has to be there before any scene is.
void startServices()
{
    Debugger::getIntance();
    Log::setSink([](const std::string& line) { Debugger::getIntance()->log(line); });
    FootballBetUtil::init();
    PasswordChange::hearLateReplies();
    // The setting is read only when this function runs; switching it on later does not by itself
    // make the shop listen for purchases.
    if (AppSettings::getInstance()->getBool(Setting::IapOn))
        ShopScene::hearPurchases();
}

void wireScenes()
{
    SceneManager::onFirstScene = startServices;
    // Runs for the scene being built, which is passed in because it need not be the active one
    // yet.
    TScene::onBuilding = [](TScene* scene) { Debugger::getIntance()->initTrigger(scene); };
}

} // namespace

void wireLayers()
{
    wireCoreAndHost();
    wireDialogs();
    wireScenes();
}

} // namespace tolvy

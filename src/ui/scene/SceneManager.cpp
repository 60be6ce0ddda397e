#include "ui/scene/SceneManager.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/TextMap.h"
#include "host/social/FacebookService.h"
#include "ids/Key.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/entities/ServerEntities.h"
#include "platform/engine/Director.h"
#include "ui/actions/ScriptAction.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/ConnectionScreen.h"
#include "ui/scene/GlobalHandlers.h"
#include "ui/widgets/RunningText.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr int kExitWithoutScene = -1;

/// Money notices wait while the player signs in or plays, and are shown in the first scene that is neither.
bool holdsNotices(SceneId id)
{
    return id == SceneId::Login || id == SceneId::Table;
}

/// A notice's dialog that the player has yet to close: waiting its turn, or shown, perhaps under another.
bool isUnread(TDialog* dialog)
{
    return dialog && !dialog->isClosing();
}

/// 0 while nobody is.
int32_t signedIn()
{
    return Global::getInstance()->getPlayerInfo()->getId();
}

/// A scene's init hook that shows a text; none for an empty text.
template <class Show>
Callback showing(const std::string& text, Show show)
{
    return text.empty() ? Callback() : [text, show] { show(text); };
}

Callback toast(const std::string& text)
{
    return showing(text, [](const std::string& shown) { Toasts::top(shown, Toasts::kUntilTouched); });
}

Callback alert(const std::string& text)
{
    return showing(text, [](const std::string& shown) { DialogNotice::alert(shown); });
}

Callback shopOffer(const std::string& text)
{
    return showing(text, [](const std::string& shown) { DialogNotice::changeGold(shown); });
}

} // namespace

SceneManager* SceneManager::getInstance()
{
    static SceneManager* instance = nullptr;
    if (!instance) {
        instance = new SceneManager;
        instance->registerEvents();
    }
    return instance;
}

void SceneManager::registerEvents()
{
    GlobalHandlers::registerAll();
    NetworkScreen::install(new ConnectionScreen);
}

void SceneManager::switchScene(SceneState* state)
{
    if (state->getId() == getActiveSceneId())
        return;
    stack_.emplace_back(state);
    showScene(state);
}

void SceneManager::switchScene(SceneId id, Callback onInit)
{
    SceneState* state = SceneState::create(id);
    state->onInit(std::move(onInit));
    switchScene(state);
}

void SceneManager::switchSceneToast(SceneId id, const std::string& text)
{
    switchScene(id, toast(text));
}

void SceneManager::switchSceneAlert(SceneId id, const std::string& text)
{
    switchScene(id, alert(text));
}

void SceneManager::switchSceneAlertShop(SceneId id, const std::string& text)
{
    switchScene(id, shopOffer(text));
}

void SceneManager::switchToRoom(Callback onInit)
{
    Global::getInstance()->getLocation()->table = PlayerLocation::kNoTable;
    switchScene(SceneId::GameLobby, std::move(onInit));
}

void SceneManager::switchToRoom(int8_t room, Callback onInit)
{
    Global::getInstance()->getLocation()->room = room;
    switchToRoom(std::move(onInit));
}

void SceneManager::switchToRoomWithToast(int8_t room, const std::string& text)
{
    switchToRoom(room, toast(text));
}

void SceneManager::switchToRoomWithAlert(int8_t room, const std::string& text)
{
    switchToRoom(room, alert(text));
}

void SceneManager::switchToRoomWithAlertShop(int8_t room, const std::string& text)
{
    switchToRoom(room, shopOffer(text));
}

void SceneManager::switchToTable(int8_t room, int32_t table)
{
    PlayerLocation* location = Global::getInstance()->getLocation();
    location->room = room;
    location->table = table;
    switchScene(SceneId::Table);
}

void SceneManager::switchBack()
{
    if (stack_.size() < 2) {
        stack_.clear();
        Director::getInstance()->end();
        return;
    }
    stack_.pop_back();
    showScene(stack_.back());
}

void SceneManager::openScene(SceneState* state)
{
    stack_ = {state};
    showScene(state);
}

void SceneManager::addPendingAction(Callback action)
{
    // A notice belongs to the player whose message it tells of, and nobody else hears of it. One that comes while
    // nobody is signed in tells nobody: the next login record holds its money already.
    if (!Wallet::isOwnMessage())
        return;
    if (holdsNotices(getActiveSceneId()))
        keepPendingActions({std::move(action)});
    else
        tell({signedIn(), std::move(action)});
}

std::vector<SceneManager::PendingAction> SceneManager::takeOwnPendingActions()
{
    const int32_t player = signedIn();
    std::vector<PendingAction> own;
    std::erase_if(pendingActions_, [&](PendingAction& pending) {
        if (pending.owner != player)
            return false;
        own.push_back(std::move(pending));
        return true;
    });
    return own;
}

void SceneManager::tell(PendingAction notice)
{
    if (!active_)
        return notice.action();
    DialogManager* dialogs = active_->getDialogManager();
    const std::vector<Retained<TDialog>> before = dialogs->getDialogs();
    notice.action();
    Told told{std::move(notice), {}};
    for (TDialog* dialog : dialogs->getDialogs()) {
        if (std::ranges::find(before, dialog, &Retained<TDialog>::get) == before.end())
            told.dialogs.emplace_back(dialog);
    }
    std::erase_if(told_, [](const Told& each) { return std::ranges::none_of(each.dialogs, isUnread); });
    if (!told.dialogs.empty())
        told_.push_back(std::move(told));
}

void SceneManager::keepPendingActions(std::vector<Callback> actions)
{
    if (signedIn() == 0)
        return;
    for (Callback& action : actions)
        pendingActions_.push_back({signedIn(), std::move(action)});
}

void SceneManager::showScene(SceneState* state)
{
    if (!active_) {
        TextMap::getInstance();
        AppSettings::getInstance();
        ServerEntities::getInstance();
        callIfSet(onFirstScene);
    }
    ServerAPI::reset();
    const Sound oldMusic = active_ ? active_->getBackgroundMusicId() : Sound::None;
    if (active_)
        closeActiveScene();
    refpool::getInstance()->clear();
    NodeActionManager::getInstance()->prune();

    const Retained<TScene> scene = factory_->create(state->getId());
    if (!scene)
        std::exit(kExitWithoutScene);
    active_ = scene;
    FacebookService::getInstance()->logEvent(
        "open-scene", {{R::text(Key::AnalyticsSceneId), std::to_string(static_cast<int>(state->getId()))}});

    // From the login screen a player may go straight back to a game.
    if (!holdsNotices(state->getId())) {
        due_ = takeOwnPendingActions();
        state->setPendingActions({[this] {
            for (PendingAction& notice : std::exchange(due_, {}))
                tell(std::move(notice));
        }});
    }
    scene->setState(state);
    scene->initScene();
    if (active_ != scene)
        return;
    Director::getInstance()->replaceScene(scene);
    if (scene->getBackgroundMusicId() != oldMusic)
        scene->playMusic();
    ReconnectManager::getInstance()->switchScene();
    RunningText::show({});
}

void SceneManager::closeActiveScene()
{
    previousId_ = active_->sceneId();
    // The notices that wait for the player go on to the next scene: those whose dialogs the player has yet to close,
    // as one under a notice whose button leads to another scene, and those of a scene that is left before it was up.
    for (Told& told : std::exchange(told_, {})) {
        if (std::ranges::any_of(told.dialogs, isUnread))
            pendingActions_.push_back(std::move(told.notice));
    }
    active_->getState()->takePendingActions();
    std::ranges::move(std::exchange(due_, {}), std::back_inserter(pendingActions_));
    active_->getDialogManager()->removeAll();
    active_->onClosed();
    // Whoever asked for the switch may be the scene itself.
    active_->retain();
    active_->autorelease();
}

} // namespace tolvy

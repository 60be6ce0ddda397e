/*
 * Runs the lobby once its widgets exist: it listens for news and chat, shows pending notices,
 * sends the commands behind the buttons and writes changed player data into the footer. onInit()
 * registers the two listener members, which lead to onNotify() and onChatNotify(), and
 * stopListening() takes them out again. The button handlers either switch scenes directly or lock
 * the screen and leave the next step to the reply. The change handlers write to widgets built by
 * initContent(), so they need it to have run.
 */
#include "scenes/lobby/MainLobbyScene.h"

#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "host/Native.h"
#include "host/bridges/HTMLContentLoader.h"
#include "host/social/FacebookService.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/LobbyCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/SocialCommands.h"
#include "platform/engine/base/Random.h"
#include "social/chat/ChatManager.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

// Both onInit() and stopListening() walk this list, so a type added here is registered and removed
// alike. A type whose button was left out does no harm, as onNotify() looks the badge up first.
constexpr Notification kBadges[] = {Notification::News, Notification::GiftCode, Notification::Shop,
                                    Notification::Football};

} // namespace

// The listeners are members because their addresses are what gets registered and later removed.
// They have to stay in place for as long as they are registered.
MainLobbyScene::MainLobbyScene()
    : TScene(SceneId::MainLobby),
      notified_(std::bind_front(&MainLobbyScene::onNotify, this)),
      chatChanged_([this] { onChatNotify(); })
{}

MainLobbyScene::~MainLobbyScene()
{
    // Covers a scene that is destroyed without being closed. After a normal close the removal
    // simply runs a second time.
    stopListening();
}

void MainLobbyScene::onInit()
{
    Global::getInstance()->resetLocation();
    for (const Notification type : kBadges) {
        // Registering comes before notify(), so that this scene's listener is already in place
        // when the type is announced.
        NotificationManager::getInstance()->registCallback(type, &notified_);
        NotificationManager::getInstance()->notify(type);
    }

    ChatManager* chat = ChatManager::getInstance();
    chat->onNotify(&chatChanged_, false);
    // Contacts are loaded only while there are none, so coming back to the lobby with a filled
    // list does not request them again.
    if (chat->getContactCount() == 0) {
        chat->onContactListUpdate({});
        chat->loadFullContactList(ChatManager::kNobody);
    }

    showOneTimeNotices();
    if (AppSettings::getInstance()->getBool(Setting::LastLoginFullTheme))
        postDeviceTokenToServer();
}

void MainLobbyScene::onClosed()
{
    TScene::onClosed();
    stopListening();
    // shareFacebook() hands callbacks to this service, and they are dropped together with the
    // scene.
    FacebookService::getInstance()->clearCallbacks();
}

void MainLobbyScene::stopListening()
{
    for (const Notification type : kBadges)
        NotificationManager::getInstance()->clearCallback(type, &notified_);
    ChatManager::getInstance()->removeNotify(&chatChanged_);
}

void MainLobbyScene::switchBack()
{
    // The logout is sent before the switch to the login scene.
    LogoutCommand::send();
    switchScene(SceneId::Login);
}

// Goes through the pending notices in order, and several can come up in one visit. The welcome and
// the minor update switch their flags off once shown. The name change and the major update do not,
// so they return on the next visit while their conditions hold.
void MainLobbyScene::showOneTimeNotices()
{
    if (Features::isRegister()) {
        const std::string gold = Formats::number(Global::getInstance()->getPlayerInfo()->getGold());
        // The welcome text uses the amount in two places, hence the repeated argument.
        DialogNotice::alert(Text::WelcomeTitle, Formats::format(Text::Welcome, gold, gold), {}, {}, {});
        Features::setRegisterOff();
    }
    if (Features::minorUpdate()) {
        DialogNotice::minorUpdate(Text::UpdateAvailable);
        Features::setMinorUpdateOff();
    }
    if (Features::setupAccount())
        Dialogs::changeName();
    if (Features::majorUpdate())
        DialogNotice::majorUpdate(Text::UpdateRequired);
}

// Asks the server for a seat. The answer carries the room and the table to switch to, while a
// refusal unlocks the screen and brings up the gold dialog. Neither callback captures the scene.
void MainLobbyScene::quickPlay()
{
    Loadings::lockScreen(true);
    const auto seated = [](JoinTableData* seat) {
        SceneManager::getInstance()->switchToTable(seat->roomId, seat->tableId);
        SoundMap::play(Sound::CallJoin);
    };
    AutoFindTableCommand::send(seated, [] {
        Loadings::unlockScreen();
        DialogNotice::changeGold(Text::QuickPlayRefused);
    });
}

void MainLobbyScene::play()
{
    Loadings::lockScreen(false);
    JoinRoomCommand::send([](JoinRoomData* room) { SceneManager::getInstance()->switchToRoom(room->roomId); });
}

void MainLobbyScene::open(SceneId id, Key parameter, const std::string& value)
{
    SceneState* state = SceneState::create(id);
    // The parameter goes into the state before the switch, so the new scene finds it there. The
    // coin button, for instance, passes StartTab with "1".
    state->getParams()->set(parameter, value);
    switchScene(state);
}

void MainLobbyScene::openChat()
{
    // With unread messages, the chat opens on the partner who wrote one, so the partner is set
    // before the switch. With none, the earlier partner stays.
    if (ChatManager* chat = ChatManager::getInstance(); chat->getAllUnreadCount() > 0)
        chat->currentPartner = chat->getUnreadPMId();
    switchScene(SceneId::Chat);
}

void MainLobbyScene::shareFacebook()
{
    Loadings::lockScreen(false);
    std::vector<std::string> messages = AppSettings::getInstance()->getStringArray(Setting::ShareMessages);
    // Guarantees at least one message, which keeps the upper bound of the random index below from
    // becoming -1. With three messages the index runs from 0 to 2.
    if (messages.empty())
        messages.push_back(R::text(Text::DefaultShareMessage));

    FacebookService* facebook = FacebookService::getInstance();
    // The bonus is requested only after a successful share, since it needs the post's id. Success
    // and failure both unlock the screen.
    const auto shared = [facebook](const std::string& postId) {
        Loadings::unlockScreen();
        FacebookBonusCommand::send(facebook->getFBId(), postId);
    };
    facebook->shareStory(messages[Random::between(0, static_cast<int>(messages.size()) - 1)],
                         AppSettings::getInstance()->getString(Setting::ShareUrl), shared,
                         [](int) { Loadings::unlockScreen(); });
}

// Registers the push token once. It does nothing in the simple theme, with push switched off,
// without a token, or when an earlier registration was accepted.
void MainLobbyScene::postDeviceTokenToServer()
{
    AppSettings* settings = AppSettings::getInstance();
    const std::string token = settings->getString(Setting::PushToken);
    if (Features::isSimpleTheme() || !Features::pushNotification() || token.empty() ||
        settings->getBool(Setting::PushTokenRegistered))
        return;

    // Values are encoded before they enter the query, as a character such as & or = inside one
    // would otherwise split it.
    const auto encoded = ExString::urlEncode;
    Global* global = Global::getInstance();
    const std::string address = Formats::format(
        Token::PushRegistrationQuery, settings->getString(Setting::PushRegistrationUrl),
        encoded(global->getDeviceInfo()->clientId), encoded(token), encoded(global->getPlayerInfo()->getLoginName()),
        R::text(Token::Zero), R::text(Token::PushPlatform), encoded(Native::getInstance()->getAppVersion()),
        DeviceInfo::getContentProviderId(), encoded(global->getDeviceInfo()->appId));
    // The flag is saved only when the answer contains the accepting text. After any other answer
    // it stays off, and a later visit can try again.
    if (ExString::contains(HTMLContentLoader::postToServer(address), R::text(Token::PushAccepted))) {
        settings->set(Setting::PushTokenRegistered, true);
        settings->save();
    }
}

void MainLobbyScene::onNotify(Notification type, bool on)
{
    // A button whose feature is off was never built and has no entry here, so its news is ignored.
    if (const auto badge = badges_.find(type); badge != badges_.end())
        badge->second->setVisible(on);
}

// The badge needs both unread messages and notifications that are not switched off: three unread
// messages with the setting on still show nothing. It runs on chat changes and once while the side
// bar is built.
void MainLobbyScene::onChatNotify()
{
    chatBadge_->setVisible(!AppSettings::getInstance()->getBool(Setting::ChatNotificationsOff) &&
                           ChatManager::getInstance()->getAllUnreadCount() > 0);
}

void MainLobbyScene::onGoldChanged(int64_t gold)
{
    gold_->setText(Formats::money(gold));
}

void MainLobbyScene::onCoinChanged(int coins)
{
    coins_->setText(Formats::money(coins));
}

// Also called by the footer's placement callback, which sets the text again after changing the
// label's width.
void MainLobbyScene::onNameChanged(const std::string& name)
{
    Convention::setText(name_, name, 1);
}

void MainLobbyScene::onAvatarChanged(AvatarData* avatar)
{
    // The footer may have no avatar, in which case the change is dropped.
    if (footer_->getAvatar())
        footer_->getAvatar()->setAvatar(avatar);
}

void MainLobbyScene::onVipLevelChanged(int level)
{
    if (footer_->getAvatar())
        footer_->getAvatar()->setVipLevel(level);
}

} // namespace tolvy

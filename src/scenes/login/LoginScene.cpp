/*
 * Logs the player in by account, by device or through Facebook, and registers new accounts. Each
 * way in locks the screen, sends its command and ends in one of a few static handlers for success,
 * refusal or a failed connection, which release the lock. Success records the way of logging in,
 * and the next launch reads that record to repeat it. Arriving here also clears what the previous
 * session left: wallet, Facebook login and connection.
 */
#include "scenes/login/LoginScene.h"

#include "core/session/AccountRules.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "core/util/TVal.h"
#include "host/Native.h"
#include "host/social/FacebookService.h"
#include "ids/Event.h"
#include "ids/Key.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/commands/SessionCommands.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/ApiVersion.h"
#include "platform/engine/Director.h"
#include "scenes/login/LoginPanel.h"
#include "social/chat/ChatBubble.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kLoginSeconds = 12;

// The order is part of the protocol, because showError casts the server's code straight to this
// type: 0 is Unspecified, 3 is NameTaken. A new value belongs at the end unless the server's codes
// change too.
enum class Refusal { Unspecified, Locked, Maintenance, NameTaken, TooManyAccounts, Refused };

const DeviceInfo* device()
{
    return Global::getInstance()->getDeviceInfo();
}

// Tells the caller whether to go on, after showing the player what is wrong if not.
bool passes(const TVal& check)
{
    if (check.hasError())
        Toasts::top(check.getErrorMessage());
    return check.isValid();
}

} // namespace

void LoginScene::onInit()
{
    ApiVersion::init();
    Wallet::signOut();
    FacebookService::getInstance()->logout({});
    AppSettings::getInstance()->loadWebSettings();
    // The logout that led here from the main lobby may still be waiting to be written.
    if (SceneManager::getInstance()->getPrevSceneId() == SceneId::MainLobby &&
        NetworkManager::getInstance()->isConnected())
        NetworkHandlerDefault::reset();
    else
        NetworkManager::getInstance()->reset();
    NetworkManager::getInstance()->clearLastHost();

    // With no previous scene the app has just started. After a logout this is skipped, or the
    // player would be logged straight back in. The delay leaves time to put a finger on the
    // screen.
    if (SceneManager::getInstance()->getPrevSceneId() == SceneId::None)
        scheduleOnce(R::text(Key::AutoLogin), AppSettings::getInstance()->getFloat(Setting::AutoLoginDelay),
                     [this] { autoLogin(); });
    // A refused session can arrive while a login is waiting, so the lock has to go before the
    // toast.
    ServerAPI::when(Event::SessionRefused, [](BufferReader*) {
        Loadings::unlockScreen();
        Toasts::top(Text::SessionRefused);
    });
}

// Goes back one step at a time: from registration to login, from login to the main buttons, and
// from there out of the app.
void LoginScene::switchBack()
{
    if (panel_ == Panel::MainButtons)
        Director::getInstance()->end();
    else
        setState(panel_ == Panel::Register ? Panel::Login : Panel::MainButtons);
}

void LoginScene::autoLogin()
{
    // A finger on the screen is the player's way of asking for the choice.
    if (fingerDown_)
        return;
    const AppSettings* settings = AppSettings::getInstance();
    // A stored device login, or a number that matches neither case, ends in quick play, which
    // needs no saved credentials. A Facebook login whose id or token was not saved turns into a
    // fresh Facebook login.
    switch (static_cast<LoginKind>(settings->getInt(Setting::LoginKind))) {
    case LoginKind::Facebook:
        return loginFacebook(settings->getString(Setting::FacebookUserId), settings->getString(Setting::FacebookToken));
    case LoginKind::Account:
        // The form opens first, so that after a refusal the player already stands before the boxes
        // with the saved name and password.
        setState(Panel::Login);
        return login(settings->getString(Setting::LoginName), settings->getString(Setting::LoginPassword));
    default: return loginQuickPlay();
    }
}

// Checks only that both fields are filled. The rules on length and characters belong to
// registerUser, and whether the pair is right is for the server to say.
void LoginScene::login(const std::string& name, const std::string& password)
{
    TVal check;
    check.require(name, R::text(Text::UserNameRequired));
    check.require(password, R::text(Text::PasswordRequired));
    if (!passes(check))
        return;
    // The lock comes before the command, so that a handler finds it in place and can release it.
    lockScreen();
    LoginCommand::send(name, password, device()->clientInfo, loginSuccess, loginFailure, connectFailure);
}

// There is nothing to check beforehand, as the command carries data about the device and no name
// or password.
void LoginScene::loginQuickPlay()
{
    lockScreen();
    debug("- referrer : %s", device()->referrer);
    QuickLoginCommand::send(device()->clientInfo, DeviceInfo::getContentProviderId(), device()->macAddress,
                            device()->referrer, loginSuccess, loginFailure, connectFailure);
}

// Runs in up to two passes. Without an id or token it opens Facebook's login, whose answer is
// stored and passed to this same method, and the second pass sends the command.
void LoginScene::loginFacebook(const std::string& facebookId, const std::string& token)
{
    if (!Native::getInstance()->isInternetAvailable())
        return connectFailure(ConnectFailure::NoNetwork);

    FacebookService* facebook = FacebookService::getInstance();
    if (!facebookId.empty() && !token.empty()) {
        lockScreen();
        LoginFacebookCommand::send(facebookId, token, device()->clientInfo, DeviceInfo::getContentProviderId(),
                                   device()->macAddress, device()->referrer, loginSuccess, loginFailure,
                                   connectFailure);
        return;
    }
    // Facebook answers at a time of its own choosing, and this callback uses the scene, hence the
    // guard around it below.
    const auto granted = [this, facebook](const std::string& id, const std::string& newToken, const std::string&,
                                          const std::string&) {
        facebook->setLoginLocation(static_cast<int>(sceneId()));
        // These stay in the settings for autoLogin; the call to save follows in rememberLogin,
        // once the server has accepted the login.
        AppSettings::getInstance()->set(Setting::FacebookUserId, id);
        AppSettings::getInstance()->set(Setting::FacebookToken, newToken);
        loginFacebook(id, newToken);
    };
    facebook->login(guarded(this, granted), guarded(this, [](int) { Toasts::top(Text::FacebookLoginFailed); }));
}

void LoginScene::registerUser(const std::string& name, const std::string& password)
{
    // All the rules go into one check, and the player sees a single message. The limits on length
    // match those that the form's boxes enforce during typing.
    TVal check;
    check.require(name, R::text(Text::UserNameRequired));
    check.maxLength(name, kLongestName, R::text(Text::UserNameTooLong));
    check.match(name, USERNAME_VALIDATION, R::text(Text::UserNameCharacters));
    check.match(name, USERNAME_FORBIDDEN, R::text(Text::UserNameReserved));
    check.require(password, R::text(Text::PasswordRequired));
    check.minLength(password, kShortestPassword, R::text(Text::PasswordTooShort));
    check.maxLength(password, kLongestPassword, R::text(Text::PasswordTooLong));
    check.match(password, PASSWORD_VALIDATION, R::text(Text::PasswordCharacters));
    if (!passes(check))
        return;
    lockScreen();
    debug("- referrer : %s", device()->referrer);
    // A successful registration is also a login, so it shares loginSuccess. Only the refusal
    // differs, because an unspecified one means something else here.
    RegisterCommand::send(name, password, device()->clientInfo, DeviceInfo::getContentProviderId(),
                          device()->macAddress, device()->referrer, loginSuccess, registerFailure, connectFailure);
}

// Used by all the ways in. If nothing unlocks the screen within 12 seconds, the player is logged
// out of Facebook and told that the login timed out.
void LoginScene::lockScreen()
{
    Loadings::lockScreenTimeout(kLoginSeconds, [] {
        FacebookService::getInstance()->logout({});
        DialogNotice::alert(Text::LoginTimedOut);
    });
}

void LoginScene::loginSuccess(LoginData* data)
{
    LoginData::writeLog(data);
    Wallet::signIn(data);
    // Reads the kind of account from the global player and not from data, so that player must
    // already be the new one.
    rememberLogin(data);
    CheckUpdatesCommand::send(ServerEntities::getInstance()->getVersions());
    PaidPurchases::sendWaiting();
    ChatBubble::getInstance()->reset();
    NotificationManager::getInstance()->reset();
    // The wait ends with its answer, time-out and all, before the scene that it covers goes.
    Loadings::unlockScreen();
    // A player who is still in a game goes back to that table, without passing through the lobby.
    if (data->isInGame)
        SceneManager::getInstance()->switchToTable(data->roomId, data->tableId);
    else
        SceneManager::getInstance()->switchScene(SceneId::MainLobby);
}

void LoginScene::rememberLogin(const LoginData* data)
{
    AppSettings* settings = AppSettings::getInstance();
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // Other accounts leave the saved name and password alone. Someone who logs in with Facebook
    // today still finds the earlier account filled in on the login form.
    if (player->isNormalAccount()) {
        settings->set(Setting::LoginName, data->loginName);
        settings->set(Setting::LoginPassword, data->loginPassword);
    }
    // An account that is neither Facebook's nor the device's counts as a named one.
    settings->set(Setting::LoginKind, player->isFacebookAccount() ? LoginKind::Facebook
                                      : player->isDeviceAccount() ? LoginKind::Device
                                                                  : LoginKind::Account);
    // The login scene reads this at its next start to decide on the support line.
    settings->set(Setting::LastLoginFullTheme, !Features::isSimpleTheme());
    settings->save();
}

// Code 0 gives no reason. At login that is taken as wrong credentials, in registerFailure as a
// name already in use.
void LoginScene::loginFailure(LoginFailureData* refusal)
{
    showError(refusal, Text::WrongCredentials);
}

void LoginScene::registerFailure(LoginFailureData* refusal)
{
    showError(refusal, Text::UserNameTaken);
}

void LoginScene::showError(const LoginFailureData* refusal, Text forUnspecified)
{
    Loadings::unlockScreen();
    // While the service counts as logged in, its button would do nothing.
    FacebookService::getInstance()->logout({});
    switch (static_cast<Refusal>(refusal->code)) {
    case Refusal::Unspecified: Toasts::top(forUnspecified); break;
    case Refusal::Locked: DialogNotice::alert(Text::AccountLocked); break;
    case Refusal::Maintenance: DialogNotice::alert(Text::ServerUnderMaintenance); break;
    case Refusal::NameTaken: Toasts::top(Text::UserNameTaken); break;
    case Refusal::TooManyAccounts: Toasts::top(Text::TooManyAccounts); break;
    case Refusal::Refused: Toasts::top(Text::LoginRefused); break;
    }
}

void LoginScene::connectFailure(ConnectFailure reason)
{
    Loadings::unlockScreen();
    FacebookService::getInstance()->logout({});
    const Text message = reason == ConnectFailure::NoNetwork  ? Text::NoNetwork
                         : reason == ConnectFailure::TimedOut ? Text::ConnectTimedOut
                                                              : Text::ConnectFailed;
    // The last argument keeps the alert from opening at once, because its name and its rule on
    // duplicates must be set before open is called.
    DialogNotice* alert = DialogNotice::alert(message, {}, {}, {}, false);
    alert->dialogName = R::text(Key::ConnectFailureDialog);
    alert->allowDuplicate = false;
    alert->open();
}

} // namespace tolvy

#include "host/social/FacebookService.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/ExString.h"
#include "host/Native.h"
#include "host/social/FacebookServiceADR.h"
#include "ids/Text.h"

namespace tolvy {
namespace {

constexpr float kToastSeconds = 4;
constexpr const char* kProfileLink = "fb://profile/";

FacebookService::ToastHook toastHook;

void toast(Text text)
{
    if (toastHook)
        toastHook(R::text(text), kToastSeconds);
}

FacebookFields withClientId(FacebookFields params)
{
    params["client-id"] = Global::getInstance()->getDeviceInfo()->clientId;
    return params;
}

} // namespace

FacebookService* FacebookService::getInstance()
{
    static FacebookService* const instance = [] {
        auto* service = new FacebookServiceADR;
        service->setAppId(AppSettings::getInstance()->getString(Setting::FacebookAppId));
        return service;
    }();
    return instance;
}

void FacebookService::setToastHook(ToastHook hook)
{
    toastHook = std::move(hook);
}

void FacebookService::login(OnLogin onSuccess, OnFailure onFailure)
{
    if (loggedIn_)
        return;
    const auto succeeded = [this, onSuccess](const auto&... account) {
        loggedIn_ = true;
        if (onSuccess)
            onSuccess(account...);
    };
    const auto failed = [this, onFailure](int code) {
        loggedIn_ = false;
        if (onFailure)
            onFailure(code);
    };
    setLoginCallbacks(succeeded, failed);
    fbLogin();
}

void FacebookService::logout(OnLogout onDone)
{
    setLogoutCallbacks(std::move(onDone));
    if (std::exchange(loggedIn_, false))
        fbLogout();
    else
        listener_.onLogoutComplete(0);
}

void FacebookService::whenLoggedIn(std::function<void()> request, OnFailure onLoginFailure)
{
    if (loggedIn_)
        request();
    else
        login([request](const auto&...) { request(); }, std::move(onLoginFailure));
}

void FacebookService::getFriends(FriendKind kind, int limit, const std::string& cursor, OnFriends onSuccess,
                                 OnFailure onFailure)
{
    setGetFriendsCallback(std::move(onSuccess), std::move(onFailure));
    whenLoggedIn([=, this] { cursor.empty() ? fbGetFriends(kind, limit) : fbGetFriends(kind, limit, cursor); },
                 [this](int code) { listener_.onGetFriendsFailure(code); });
}

void FacebookService::showInviteDialog(const std::vector<std::string>& ids, OnInvited onSuccess, OnFailure onFailure)
{
    setInviteFriendsCallback(std::move(onSuccess), std::move(onFailure));
    fbShowInviteDialog(ids);
}

void FacebookService::sharePhoto(const std::string& path, OnShared onSuccess, OnFailure onFailure)
{
    if (!isFBAppInstalled())
        return toast(Text::FacebookAppMissing);
    share([this, path] { fbSharePhoto(path); }, std::move(onSuccess), std::move(onFailure));
}

void FacebookService::shareStory(const std::string& message, const std::string& link, OnShared onSuccess,
                                 OnFailure onFailure)
{
    share([this, message, link] { fbShareStory(message, link); }, std::move(onSuccess), std::move(onFailure));
}

void FacebookService::share(std::function<void()> request, OnShared onSuccess, OnFailure onFailure)
{
    setShareCallback(std::move(onSuccess), std::move(onFailure));
    whenLoggedIn(std::move(request), [this](int code) {
        toast(Text::FacebookShareNeedsLogin);
        listener_.onShareFailure(code);
    });
}

void FacebookService::viewProfile(const std::string& id)
{
    Native::getInstance()->openUrl(kProfileLink + ExString::urlEncode(id));
}

void FacebookService::logEvent(const std::string& name, FacebookFields params)
{
    log(name, withClientId(std::move(params)));
}

void FacebookService::logEvent(const std::string& name, double value, FacebookFields params)
{
    log(name, value, withClientId(std::move(params)));
}

void FacebookService::setLoginCallbacks(OnLogin onSuccess, OnFailure onFailure)
{
    listener_.login_.await(std::move(onSuccess), std::move(onFailure));
}

void FacebookService::setLogoutCallbacks(OnLogout onDone)
{
    listener_.logout_.await(std::move(onDone), nullptr);
}

void FacebookService::setGetFriendsCallback(OnFriends onSuccess, OnFailure onFailure)
{
    listener_.friends_.await(std::move(onSuccess), std::move(onFailure));
}

void FacebookService::setInviteFriendsCallback(OnInvited onSuccess, OnFailure onFailure)
{
    listener_.invite_.await(std::move(onSuccess), std::move(onFailure));
}

void FacebookService::setShareCallback(OnShared onSuccess, OnFailure onFailure)
{
    listener_.share_.await(std::move(onSuccess), std::move(onFailure));
}

} // namespace tolvy

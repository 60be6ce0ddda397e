#pragma once

#include "host/social/FacebookCallbackEventListener.h"

namespace tolvy {

/// Which of the player's friends a list holds.
enum class FriendKind { Playing, Invitable };

/// The player's Facebook account: logging in, friends, invitations and sharing. A request that needs a login logs in
/// first. The host answers on the main thread, on a later frame; any result function may be empty.
class FacebookService : public Ref {
public:
    using Listener = FacebookCallbackEventListener;
    using OnLogin = Listener::Login::Success;
    using OnLogout = Listener::Logout::Success;
    using OnFriends = Listener::Friends::Success;
    using OnInvited = Listener::Invite::Success;
    using OnShared = Listener::Share::Success;
    using OnFailure = std::function<void(int code)>;
    using ToastHook = std::function<void(const std::string& text, float seconds)>;

    static FacebookService* getInstance();
    /// How the service shows a toast at the top of the screen.
    static void setToastHook(ToastHook hook);

    /// Calls neither function when the player is logged in already.
    void login(OnLogin onSuccess, OnFailure onFailure);
    void logout(OnLogout onDone);
    /// An empty cursor asks for the first page.
    void getFriends(FriendKind kind, int limit, const std::string& cursor, OnFriends onSuccess, OnFailure onFailure);
    void showInviteDialog(const std::vector<std::string>& ids, OnInvited onSuccess, OnFailure onFailure);
    /// Without the Facebook app it shows a toast and calls neither function.
    void sharePhoto(const std::string& path, OnShared onSuccess, OnFailure onFailure);
    void shareStory(const std::string& message, const std::string& link, OnShared onSuccess, OnFailure onFailure);
    void viewProfile(const std::string& id);
    void logEvent(const std::string& name, FacebookFields params);
    void logEvent(const std::string& name, double value, FacebookFields params);

    void setLoginCallbacks(OnLogin onSuccess, OnFailure onFailure);
    void setLogoutCallbacks(OnLogout onDone);
    void setGetFriendsCallback(OnFriends onSuccess, OnFailure onFailure);
    void setInviteFriendsCallback(OnInvited onSuccess, OnFailure onFailure);
    void setShareCallback(OnShared onSuccess, OnFailure onFailure);
    void clearCallbacks() { listener_ = {}; }
    Listener& getListener() { return listener_; }

    bool isLoggedIn() const { return loggedIn_; }
    const std::string& getAppId() const { return appId_; }
    void setAppId(const std::string& appId) { appId_ = appId; }
    /// The id of the scene from which the last login started; -1 before the first.
    int getLoginLocation() const { return loginLocation_; }
    virtual void setLoginLocation(int sceneId) { loginLocation_ = sceneId; }
    // The host keeps the access token itself.
    bool loadAccessToken() { return false; }
    void setAccessToken(void*) {}

    virtual std::string getFBId() = 0;
    virtual bool hasGrantedUserFriends() = 0;
    virtual bool isFBAppInstalled() = 0;
    virtual void logIAP(double amount) = 0;
    virtual void log(const std::string& name, const FacebookFields& params) = 0;
    virtual void log(const std::string& name, double value, const FacebookFields& params) = 0;

private:
    virtual void fbLogin() = 0;
    virtual void fbLogout() = 0;
    virtual void fbGetFriends(FriendKind kind, int limit) = 0;
    virtual void fbGetFriends(FriendKind kind, int limit, const std::string& cursor) = 0;
    virtual void fbShowInviteDialog(const std::vector<std::string>& ids) = 0;
    virtual void fbSharePhoto(const std::string& path) = 0;
    virtual void fbShareStory(const std::string& message, const std::string& link) = 0;

    void whenLoggedIn(std::function<void()> request, OnFailure onLoginFailure);
    void share(std::function<void()> request, OnShared onSuccess, OnFailure onFailure);

    std::string appId_;
    bool loggedIn_ = false;
    Listener listener_;
    int loginLocation_ = -1;
};

} // namespace tolvy

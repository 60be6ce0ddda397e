#include "host/social/FacebookServiceADR.h"

#include "host/HostClasses.h"
#include "platform/jni/JavaMethod.h"

namespace tolvy {
namespace {

constexpr const char* kHostClass = "k/vn/tolvy/FacebookServiceAndroid";
constexpr jint kSuccess = 0;

JavaMethod hostMethod(const char* name, HostName signature)
{
    return {kHostClass, name, hostText(signature)};
}

FacebookCallbackEventListener& listener()
{
    return FacebookService::getInstance()->getListener();
}

/// A row without an id or a name is left out. The host's arrays need not be equally long.
FacebookFriends readFriends(JNIEnv* env, jobjectArray idArray, jobjectArray nameArray, jobjectArray pictureArray)
{
    const auto ids = Jni::texts(env, idArray);
    auto names = Jni::texts(env, nameArray);
    auto pictures = Jni::texts(env, pictureArray);
    names.resize(ids.size());
    pictures.resize(ids.size());

    FacebookFriends friends;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] && names[i])
            friends.push_back(make<FacebookFriendData>(*ids[i], *names[i], pictures[i].value_or("")));
    }
    return friends;
}

} // namespace

std::string FacebookServiceADR::getFBId()
{
    return hostMethod("getFBId", HostName::TextToText).call<std::string>(getAppId());
}

bool FacebookServiceADR::hasGrantedUserFriends()
{
    return hostMethod("hasGrantedUserFriends", HostName::TextToFlag).call<bool>(getAppId());
}

bool FacebookServiceADR::isFBAppInstalled()
{
    return hostMethod("isFacebookAppInstalled", HostName::GivesFlag).call<bool>();
}

void FacebookServiceADR::setLoginLocation(int sceneId)
{
    FacebookService::setLoginLocation(sceneId);
    JavaMethod(kHostClass, "setFBLoginFrom", "(Ljava/lang/String;I)V").call(getAppId(), sceneId);
}

void FacebookServiceADR::fbLogin()
{
    JavaMethod(kHostClass, "doLogin", "(Ljava/lang/String;)V").call(getAppId());
}

void FacebookServiceADR::fbLogout()
{
    JavaMethod(kHostClass, "doLogout", "(Ljava/lang/String;)V").call(getAppId());
}

void FacebookServiceADR::fbGetFriends(FriendKind kind, int limit)
{
    hostMethod("selectFacebookFriendToInvite", HostName::TakesFirstPage)
        .call(getAppId(), kind == FriendKind::Invitable, limit);
}

void FacebookServiceADR::fbGetFriends(FriendKind kind, int limit, const std::string& cursor)
{
    hostMethod("getFriendsFromFB", HostName::TakesNextPage)
        .call(getAppId(), kind == FriendKind::Invitable, cursor, limit);
}

void FacebookServiceADR::fbShowInviteDialog(const std::vector<std::string>& ids)
{
    hostMethod("showInviteFriendPopup", HostName::TakesTextAndTexts).call(getAppId(), ids);
}

void FacebookServiceADR::fbSharePhoto(const std::string& path)
{
    hostMethod("shareFacebook", HostName::TakesTwoTexts).call(path, nullptr);
}

void FacebookServiceADR::fbShareStory(const std::string& message, const std::string& link)
{
    hostMethod("shareFacebook", HostName::TakesTwoTexts).call(link, message);
}

extern "C" {

JNIEXPORT void JNICALL Java_k_vn_tolvy_FacebookServiceAndroid_onFBLogin(JNIEnv* env, jclass, jint code, jstring userId,
                                                                        jstring token, jstring third)
{
    if (userId && token && third)
        listener().onLoginSuccess(Jni::text(env, userId), Jni::text(env, token), Jni::text(env, third), "");
    else
        listener().onLoginFailure(code);
}

JNIEXPORT void JNICALL Java_k_vn_tolvy_FacebookServiceAndroid_onFBLogout(JNIEnv*, jclass, jint code)
{
    listener().onLogoutComplete(code);
}

JNIEXPORT void JNICALL Java_k_vn_tolvy_FacebookServiceAndroid_onFBFriendListReturn(JNIEnv* env, jclass, jint code,
                                                                                   jobjectArray ids, jobjectArray names,
                                                                                   jobjectArray pictures,
                                                                                   jstring cursor)
{
    if (code == kSuccess)
        listener().onGetFriendsSuccess(readFriends(env, ids, names, pictures), Jni::text(env, cursor));
    else
        listener().onGetFriendsFailure(code);
}

JNIEXPORT void JNICALL Java_k_vn_tolvy_FacebookServiceAndroid_onFBFriendInvited(JNIEnv* env, jclass, jint code,
                                                                                jobjectArray ids)
{
    if (code != kSuccess || !ids)
        return listener().onInviteFriendsFailure(code);
    FacebookFields invited;
    for (const auto& id : Jni::texts(env, ids)) {
        if (id)
            invited[*id] = *id;
    }
    listener().onInviteFriendsSuccess(invited);
}

JNIEXPORT void JNICALL Java_k_vn_tolvy_FacebookServiceAndroid_onFBSharedCallback(JNIEnv* env, jclass, jint code,
                                                                                 jstring postId)
{
    if (code == kSuccess)
        listener().onShareSuccess(Jni::text(env, postId));
    else
        listener().onShareFailure(code);
}

} // extern "C"

} // namespace tolvy

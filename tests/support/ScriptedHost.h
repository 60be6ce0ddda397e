#pragma once

#include "host/social/FacebookService.h"

namespace tolvy {

/// Starts the JVM under -Xcheck:jni, with a social network and a position that the test arranges. Links go to a list
/// in place of the desktop's opener. It has to come before anything else that starts the JVM or asks the host.
/// Answers arrive with the next frame.
class ScriptedHost {
public:
    enum class Classes {
        Scripted,
        /// The desktop's own classes alone; only `openedLinks` works then.
        Desktop,
        /// Classes that lack methods, or throw.
        Faulty
    };

    explicit ScriptedHost(Classes classes = Classes::Scripted);

    /// Until there is an account, logging in fails with code 0. Here and below the host hands an empty text as null.
    void setAccount(const std::string& userId, const std::string& token);
    void addFriend(FriendKind kind, const std::string& id, const std::string& name, const std::string& picture = {});
    /// Both start as true.
    void setFacebookAppInstalled(bool installed);
    void setFriendsGranted(bool granted);
    /// The next request that has an answer fails with this code.
    void failNext(int code);
    /// Also turns the location services on.
    void setPosition(double latitude, double longitude);

    /// What has been asked, in order: "login", "logout", "loginFrom SCENE", "friends INVITABLE LIMIT [CURSOR]",
    /// "invite ID,ID", "share PATH null", "share LINK MESSAGE", "locationSettings". A share's post is "post-1".
    std::vector<std::string> requests() const;
    /// Waits until the opener has been given that many links; each runs on its own, so they come sorted.
    std::vector<std::string> openedLinks(size_t count) const;
};

} // namespace tolvy

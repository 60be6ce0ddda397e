#pragma once

#include "host/social/FacebookService.h"

namespace tolvy {

/// The Facebook service on a Java host. This platform keeps no analytics.
class FacebookServiceADR : public FacebookService {
public:
    std::string getFBId() override;
    bool hasGrantedUserFriends() override;
    bool isFBAppInstalled() override;
    void setLoginLocation(int sceneId) override;

    void logIAP(double) override {}
    void log(const std::string&, const FacebookFields&) override {}
    void log(const std::string&, double, const FacebookFields&) override {}

private:
    void fbLogin() override;
    void fbLogout() override;
    void fbGetFriends(FriendKind kind, int limit) override;
    void fbGetFriends(FriendKind kind, int limit, const std::string& cursor) override;
    void fbShowInviteDialog(const std::vector<std::string>& ids) override;
    void fbSharePhoto(const std::string& path) override;
    void fbShareStory(const std::string& message, const std::string& link) override;
};

} // namespace tolvy

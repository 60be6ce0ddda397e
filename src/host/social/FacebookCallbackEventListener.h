#pragma once

#include "host/social/FacebookFriendData.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvy {

using FacebookFriends = std::vector<FacebookFriendData*>;
using FacebookFields = std::map<std::string, std::string>;

/// The functions that wait for the host's answer to one kind of request. One of them runs, once.
template <class... Results>
class AwaitedAnswer {
public:
    using Success = std::function<void(const Results&...)>;
    using Failure = std::function<void(int code)>;

    void await(Success onSuccess, Failure onFailure)
    {
        onSuccess_ = std::move(onSuccess);
        onFailure_ = std::move(onFailure);
    }

    // The pair is taken out before the call, because the function may ask again and store the next pair.
    void succeed(const Results&... results)
    {
        if (const auto taken = std::exchange(*this, {}); taken.onSuccess_)
            taken.onSuccess_(results...);
    }

    void fail(int code)
    {
        if (const auto taken = std::exchange(*this, {}); taken.onFailure_)
            taken.onFailure_(code);
    }

private:
    Success onSuccess_;
    Failure onFailure_;
};

/// Hands each answer of the social network to whoever waits for it.
class FacebookCallbackEventListener {
public:
    /// The user's id, the access token, and two more texts that the host may fill.
    using Login = AwaitedAnswer<std::string, std::string, std::string, std::string>;
    /// The host's code.
    using Logout = AwaitedAnswer<int>;
    /// A page of friends and the cursor of the next page.
    using Friends = AwaitedAnswer<FacebookFriends, std::string>;
    /// Each invited id, mapped to itself.
    using Invite = AwaitedAnswer<FacebookFields>;
    /// The id of the post.
    using Share = AwaitedAnswer<std::string>;

    void onLoginSuccess(const std::string& id, const std::string& token, const std::string& third,
                        const std::string& fourth)
    {
        login_.succeed(id, token, third, fourth);
    }
    void onLoginFailure(int code) { login_.fail(code); }
    void onLogoutComplete(int code) { logout_.succeed(code); }
    void onGetFriendsSuccess(const FacebookFriends& page, const std::string& cursor) { friends_.succeed(page, cursor); }
    void onGetFriendsFailure(int code) { friends_.fail(code); }
    void onInviteFriendsSuccess(const FacebookFields& invited) { invite_.succeed(invited); }
    void onInviteFriendsFailure(int code) { invite_.fail(code); }
    void onShareSuccess(const std::string& postId) { share_.succeed(postId); }
    void onShareFailure(int code) { share_.fail(code); }

private:
    friend class FacebookService;

    Login login_;
    Logout logout_;
    Friends friends_;
    Invite invite_;
    Share share_;
};

} // namespace tolvy

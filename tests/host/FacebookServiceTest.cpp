/*
 * Sends logins, friend lists, invitations and shares through FacebookService and checks both what
 * comes back and what the host was asked. The fixture turns toasts, results and failure codes into
 * lines of one list, and answers() runs the posted work and empties that list, so an expectation
 * sees only what is new. Tests script the account, the friends or the next failure before making a
 * request. The desktop fixture reuses the same helpers with classes that cannot serve any request.
 */
#include "core/text/R.h"
#include "ids/Text.h"
#include "platform/engine/base/MainThread.h"
#include "support/ScriptedHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

class Facebook : public Test {
protected:
    // The derived fixture chooses other classes through this parameter. The toast hook refers to
    // this fixture, and the next fixture to be built replaces it with its own.
    explicit Facebook(ScriptedHost::Classes classes = ScriptedHost::Classes::Scripted) : host(classes)
    {
        FacebookService::setToastHook([this](const std::string& text, float) { heard.push_back(text); });
    }

    /// What has been heard since the last time, once the host has answered everything.
    std::vector<std::string> answers()
    {
        // An answer may start another request, as a page of friends does, so one pass is not
        // enough. Eight leave room for the three pages read below.
        for (int frame = 0; frame < 8; ++frame)
            MainThread::runPosted();
        return std::exchange(heard, {});
    }

    // The label tells the codes of different requests apart when they land in the same list.
    FacebookService::OnFailure code(const std::string& label = "failed")
    {
        return [this, label](int code) { heard.push_back(label + " " + std::to_string(code)); };
    }

    void logIn()
    {
        service->login([this](const auto& id, const auto& token, const auto&...) { heard.push_back(id + ":" + token); },
                       code());
    }

    // Reads one page of two and, from inside its callback, asks for the next until the cursor
    // comes back empty.
    void readAllFriends(const std::string& cursor = {})
    {
        const auto readPage = [this](const FacebookFriends& page, const std::string& next) {
            for (const FacebookFriendData* entry : page)
                heard.push_back(entry->id + "|" + entry->name + "|" + entry->pictureUrl);
            if (!next.empty())
                readAllFriends(next);
        };
        service->getFriends(FriendKind::Invitable, 2, cursor, readPage, code());
    }

    void invite(const std::vector<std::string>& ids)
    {
        const auto invited = [this](const FacebookFields& all) {
            for (const auto& [key, value] : all)
                heard.push_back(fmt::format("{}={}", key, value));
        };
        service->showInviteDialog(ids, invited, code());
    }

    void shareStory() { service->shareStory("message", "link", shared, code()); }

    ScriptedHost host;
    FacebookService* service = FacebookService::getInstance();
    std::vector<std::string> heard;
    FacebookService::OnShared shared = [this](const std::string& post) { heard.push_back(post); };
};

class DesktopFacebook : public Facebook {
protected:
    DesktopFacebook() : Facebook(ScriptedHost::Classes::Desktop) {}
};

TEST_F(Facebook, LogsInOnceAndOut)
{
    // Checked on heard itself, before any frame has run. The host is not asked either: its list of
    // requests at the end starts with a login.
    service->logout(code("out"));
    EXPECT_THAT(heard, ElementsAre("out 0")) << "while logged out the answer comes at once";
    heard.clear();

    host.setAccount("42", "");
    logIn();
    EXPECT_THAT(answers(), ElementsAre("failed 0")) << "no token is a failure, whatever the code";
    EXPECT_FALSE(service->isLoggedIn());

    host.setAccount("42", "secret");
    logIn();
    EXPECT_THAT(answers(), ElementsAre("42:secret"));
    EXPECT_EQ(service->getFBId(), "42");
    EXPECT_TRUE(service->hasGrantedUserFriends());
    // Logging in again while logged in gives the caller no answer at all.
    service->setLoginLocation(2);
    logIn();
    EXPECT_THAT(answers(), IsEmpty());

    service->logout(code("out"));
    EXPECT_FALSE(service->isLoggedIn());
    EXPECT_THAT(answers(), ElementsAre("out 0"));
    EXPECT_THAT(host.requests(), ElementsAre("login", "login", "loginFrom 2", "logout"));
}

TEST_F(Facebook, APageOfFriendsMayAskForTheNext)
{
    // Five friends are invitable, so the pages are {1, 3}, {no id, 5} and {6}, with cursors 2 and
    // 4 between them. Entries without a name or an id are dropped after paging, so a page can come
    // out short and still have a successor. Asking for friends while logged out logs in first.
    host.setAccount("42", "secret");
    host.addFriend(FriendKind::Invitable, "1", "Ánh 🌸", "http://127.0.0.1/1.png");
    host.addFriend(FriendKind::Playing, "2", "Bình");
    host.addFriend(FriendKind::Invitable, "3", "");
    host.addFriend(FriendKind::Invitable, "", "No id");
    host.addFriend(FriendKind::Invitable, "5", "Đức");
    host.addFriend(FriendKind::Invitable, "6", "Hà");
    readAllFriends();
    EXPECT_THAT(answers(), ElementsAre("1|Ánh 🌸|http://127.0.0.1/1.png", "5|Đức|", "6|Hà|"));
    EXPECT_THAT(host.requests(), ElementsAre("login", "friends true 2", "friends true 2 2", "friends true 2 4"));

    host.failNext(7);
    readAllFriends();
    EXPECT_THAT(answers(), ElementsAre("failed 7"));
}

TEST_F(Facebook, InvitesAnyNumberOfFriends)
{
    // The answer is ordered by key, not by the order in which the ids were given.
    invite({"b", "a"});
    EXPECT_THAT(answers(), ElementsAre("a=a", "b=b"));

    // All the ids go over in one request. JNI promises room for only 16 local references unless
    // more are asked for, so a large list must not hold one for each id unprepared.
    std::vector<std::string> many;
    many.reserve(500);
    for (int id = 0; id < 500; ++id)
        many.push_back(std::to_string(id));
    invite(many);
    EXPECT_THAT(answers(), SizeIs(500));

    host.failNext(3);
    invite({"a"});
    EXPECT_THAT(answers(), ElementsAre("failed 3"));
}

TEST_F(Facebook, SharesAfterLoggingInAndAnswersOnce)
{
    host.setAccount("42", "secret");
    // Sharing while logged out logs in first, so this failure hits the login and no share is sent.
    host.failNext(5);
    shareStory();
    EXPECT_THAT(answers(), ElementsAre(R::text(Text::FacebookShareNeedsLogin), "failed 5"));

    shareStory();
    EXPECT_THAT(answers(), ElementsAre("post-1"));
    // The share has been answered already, so further answers from the host find nobody waiting.
    service->getListener().onShareSuccess("late");
    service->getListener().onShareFailure(1);
    EXPECT_THAT(answers(), IsEmpty());

    // Now that the account is logged in, the failure hits the share itself.
    host.failNext(2);
    service->sharePhoto("/shot.png", shared, code());
    EXPECT_THAT(answers(), ElementsAre("failed 2"));

    shareStory();
    // The request has already gone to the host, as the list below shows, but its answer is
    // dropped.
    service->clearCallbacks();
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_THAT(host.requests(),
                ElementsAre("login", "login", "share link message", "share /shot.png null", "share link message"));
}

TEST_F(DesktopFacebook, FailsEveryRequestOnALaterFrame)
{
    const std::function<void()> requests[] = {[&] { logIn(); }, [&] { readAllFriends(); }, [&] { invite({"1"}); },
                                              [&] { shareStory(); }};
    for (const auto& request : requests) {
        request();
        // The failure must not arrive inside the call that caused it, as callers may not be ready
        // for it yet.
        EXPECT_THAT(heard, IsEmpty());
        // Contains leaves room for a toast next to the code.
        EXPECT_THAT(answers(), Contains("failed 1"));
    }
    // A photo without the app gives only the toast; the failure callback is not called.
    service->sharePhoto("/shot.png", shared, code());
    EXPECT_THAT(answers(), ElementsAre(R::text(Text::FacebookAppMissing)));
    EXPECT_FALSE(service->isLoggedIn() || service->hasGrantedUserFriends());
}

} // namespace
} // namespace tolvy

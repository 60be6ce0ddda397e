/*
 * Plays the Facebook invitation dialog and the friends' ranking against a scripted host and a test
 * server. A scenario first prepares friends, failures or server replies, then signs in, taps
 * through the dialogs and compares the screen, the host's request list and the server's balance. A
 * failure or a delay has to be set before the step that meets it, since the app sends its request
 * as soon as a dialog opens or a button is tapped.
 */
#include "core/cache/FacebookCache.h"
#include "core/session/AccountRules.h"
#include "profile/ProfileScenario.h"
#include "social/invite/DialogFBInvite.h"
#include "support/ScriptedHost.h"
#include "ui/scene/TScene.h"

namespace tolvy {
namespace {

/// A base of its own, so that the host is there before the client.
struct WithScriptedHost {
    ScriptedHost host;
};

class InvitationTest : protected WithScriptedHost, public ProfileScenario {
protected:
    // The login kind has to be stored before the launch, which signs in by it. Friends are
    // numbered from 10, so three of them are id10 to id12, named "Bạn 10" to "Bạn 12".
    void logInWithFacebook(int invitableFriends)
    {
        host.setAccount("777", "token");
        for (int number = 10; number < 10 + invitableFriends; ++number)
            host.addFriend(FriendKind::Invitable, "id" + std::to_string(number), "Bạn " + std::to_string(number));
        settings()->set(Setting::LoginKind, static_cast<int>(LoginKind::Facebook));
        app.launch();
        app.waitForScene(SceneId::MainLobby);
        if (app.dialog())
            app.scene()->getDialogManager()->forceCloseAll();
        app.runFor(1);
    }

    FBFriendGrid* openInvitations()
    {
        DialogFBInvite::create();
        waitForIdleDialog();
        return static_cast<FBFriendGrid*>(app.find("invitable"));
    }

    std::ptrdiff_t pagesAskedFor() const
    {
        return std::ranges::count_if(host.requests(),
                                     [](const std::string& request) { return request.starts_with("friends true"); });
    }
};

TEST_F(InvitationTest, TheRankingOpensAmongFacebookFriendsOrElseAmongEveryone)
{
    server.accounts.add("fb#42", "secret").name = "Bạn thân";
    host.addFriend(FriendKind::Playing, "42", "Bạn thân");
    logInWithFacebook(0);
    EXPECT_TRUE(player()->isFacebookAccount());
    app.tap("ranking");
    app.waitForText("Bạn thân");
    waitForIdleDialog();
    EXPECT_TRUE(app.isVisible("everyoneTab"));

    tapAndWait("inviteFriends");
    expectText(Text::InviteNobodyLeft);
    app.screenshot("invite-empty");
    app.scene()->getDialogManager()->forceCloseAll();
    app.runFor(1);

    // With the friends' request failing, the ranking opens among everyone, which shows by the
    // button that leads back to the friends.
    host.failNext(1);
    app.tap("ranking");
    app.waitFor("friendsTab", 5);
}

TEST_F(InvitationTest, TheOlderInvitationDialogListsTheSameFriends)
{
    logInWithFacebook(3);
    Dialogs::inviteFBFriend();
    waitForIdleDialog();
    EXPECT_EQ(static_cast<FBFriendGrid*>(app.find("invitable"))->size(), 3);
}

TEST_F(InvitationTest, PagesAreToppedUpAndInvitedFriendsEarnTheBonus)
{
    settings()->set(Setting::FacebookPageSize, 6);
    logInWithFacebook(20);
    FacebookCache::getInstance()->addInvited("Bạn 10");
    // The previous handler is kept to be put back below. Page one is 10 to 15: the cache drops 10
    // and the check drops 11. Page two is 16 to 21 and loses 16, so 12 - 1 - 2 = 9 stay.
    const loopback::Handler usual = server.on(
        Op::InvitedFriends, [&](loopback::Request& in) { in.reply(Message(Op::InvitedFriends).i8(1).i8(false)); });
    FBFriendGrid* grid = openInvitations();
    EXPECT_EQ(grid->size(), 9) << "two pages, less one friend in the cache and the first of each check";
    EXPECT_TRUE(FacebookCache::getInstance()->isInvited("Bạn 11"));
    server.on(Op::InvitedFriends, usual);

    app.tap("sendInvitations");
    expectText(Text::InviteNobodySelected);
    app.tap("Bạn 12");
    app.tap("Bạn 14");
    app.screenshot("invite");
    const int64_t gold = player()->getGold();
    app.tap("sendInvitations");
    app.waitForText("10.000 vàng");
    // The gold comes with the balances that follow the reply.
    app.waitUntil([&] { return player()->getGold() == gold + 10'000; });
    EXPECT_EQ(server.player().gold, gold + 10'000);
    EXPECT_EQ(host.requests().back(), "invite id12,id14");
    waitForIdleDialog();
    app.screenshot("invite-bonus");
    app.tap("confirm");
    // The two invited friends leave the open grid, 9 - 2 = 7, and dragging has to fetch more.
    app.waitUntil([&] { return grid->size() == 7; });
    app.runFor(1);

    app.drag(grid, {0, 250});
    app.drag(grid, {0, 250});
    app.waitUntil([&] { return grid->size() > 7; });
}

TEST_F(InvitationTest, ABonusThatOutlastsTheDialogIsStillPaid)
{
    settings()->set(Setting::FacebookPageSize, 0);
    logInWithFacebook(1);
    openInvitations();
    const int64_t gold = player()->getGold();
    // Holds the reply back until the dialog is closed. The 5000 for one friend must still arrive,
    // and without opening a dialog.
    server.delay(Op::InviteFriends, 2);
    app.tap("Bạn 10");
    app.tap("sendInvitations");
    app.tap("close");
    app.waitForNoDialog();
    app.waitUntil([&] { return player()->getGold() == gold + 5000; });
    EXPECT_FALSE(app.dialog());
}

TEST_F(InvitationTest, APageThatKeepsFailingIsGivenUp)
{
    logInWithFacebook(3);
    host.failNext(1);
    EXPECT_EQ(openInvitations()->size(), 3) << "one failure is got over";
    app.tap("close");
    app.waitForNoDialog();

    const std::ptrdiff_t before = pagesAskedFor();
    DialogFBInvite::create();
    // Each poll arms one more failure before it looks at the screen, so the retries fail too.
    // Counting from `before` leaves out the requests of the first opening.
    app.waitUntil([&] { return host.failNext(1), shows(Text::InviteNeedsPermission); }, 10);
    EXPECT_EQ(pagesAskedFor() - before, 3);
}

} // namespace
} // namespace tolvy

/*
 * Checks the player card and the two rankings as the player sees them, with accounts that live on
 * the test server. A scenario adds the other players, signs in, opens a dialog and then changes
 * the client's gold or the server's data to see which of the two the screen follows. Delayed
 * replies make room for a change or a tap while a request is still on its way.
 */
#include "dialogs/account/DialogPlayerInfo.h"
#include "network/connection/Wallet.h"
#include "profile/ProfileScenario.h"
#include "server/Friendships.h"

namespace tolvy {
namespace {

class PlayerCardTest : public ProfileScenario {
protected:
    DialogPlayerInfo* openCard(const Account& account)
    {
        auto* card = static_cast<DialogPlayerInfo*>(Dialogs::playerInfo(account.id));
        app.waitFor("cardName");
        waitForIdleDialog();
        return card;
    }

    Color avatarColor()
    {
        // World positions count upwards from the bottom and image rows downwards from the top, so
        // y is turned round: with a height of 1000, y = 100 is row 900.
        const Image screen = app.capture(1080);
        const Vec2 at = app.find("cardAvatar")->getWorldBox().center();
        return screen.pixel(static_cast<int>(at.x), screen.height - static_cast<int>(at.y));
    }
};

TEST_F(PlayerCardTest, TheOwnCardStaysOpenFollowsTheMoneyAndEditsTheCaption)
{
    Account& me = logIn();
    openCard(me);
    app.runFor(10);
    ASSERT_TRUE(app.isVisible("closeCard"));
    EXPECT_FALSE(app.isVisible("sendMessage"));
    Wallet::setGold(987'654'321'000);
    EXPECT_EQ(app.textOf("cardGold"), "987.654.321.000");

    // This is exactly 40 characters, accented letters counted as one each. The four typed after it
    // are cut off, and the <b> has to survive as plain text.
    const std::string longest = "Hôm nay <b> nhất định thắng, mời cả làng";
    app.tap("editCaption");
    app.type("captionBox", longest + " nhé");
    app.press(EditKey::Return);
    app.waitUntil([&] { return !me.caption.empty(); });
    EXPECT_EQ(me.caption, longest);
    EXPECT_EQ(app.textOf("cardCaption"), longest);
    app.screenshot("card-own");
}

TEST_F(PlayerCardTest, AnotherCardShowsMarkupAsTypedAndFlipsTheFriendship)
{
    Account& other = addPlayer("<b>Tèo</b>", 75'000);
    other.caption = "<text color=\"#FF0000\">đỏ</text>";
    other.vipLevel = 3;
    logIn();
    std::vector<bool> changes;
    openCard(other)->onAddOrRemoveFriend([&](int, bool isFriend) { changes.push_back(isFriend); });
    // Only the player's own gold changes here, so the card of somebody else must keep its 75.000.
    Wallet::setGold(1);
    EXPECT_EQ(app.textOf("cardGold"), "75.000");
    EXPECT_EQ(app.textOf("cardName"), other.name);
    // Between the quote marks of its art, and no others.
    EXPECT_EQ(app.textOf("cardCaption"), other.caption);
    app.screenshot("card-other");

    app.tap("addFriend");
    app.waitFor("removeFriend");
    app.tap("removeFriend");
    app.waitFor("addFriend");
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(PlayerCardTest, APhotoIsDownloadedAndABrokenOneFallsBack)
{
    server.web.serve("/good.png", loopback::Page::png(64, [](double, double) { return 0x00FF00FFu; }));
    server.web.serve("/broken.png", {"no picture", "image/png"});
    Account& other = addPlayer("Tèo", 1);
    logIn();
    other.avatar.picture = server.web.url("/good.png");
    openCard(other);
    // The download takes an unknown time, so the screen is captured again every half second until
    // the photo's green shows.
    app.waitUntil([&] { return app.runFor(0.5), avatarColor() == Color::Green; });
    other.avatar.picture = server.web.url("/broken.png");
    openCard(other);
    app.waitUntil([&] { return server.web.requests().back() == "/broken.png"; });
    // The request alone does not prove that the broken answer was handled. The extra second lets
    // the client try to decode it and fall back to the default picture.
    app.runFor(1);
    EXPECT_EQ(static_cast<AvatarFrame*>(app.find("cardAvatar"))->getPicture()->getTexture(),
              TSprite::texture(Picture::AvatarDefault));
}

using RankingTest = ProfileScenario;

TEST_F(RankingTest, BothRankingsAreAskedForOnce)
{
    constexpr int64_t kFortune = 900'000'000'000;
    const Account& richest = addPlayer("<b>Đại gia</b> có cái tên rất dài", kFortune + 1000);
    // With the richest player these make 111 accounts above the own one, enough to push it off the
    // list and to "100+". The falling fortunes avoid ties.
    for (int place = 0; place < 110; ++place)
        addPlayer("khach" + std::to_string(place), kFortune - place);
    const Account& third = addPlayer("Bé Ba", 3);
    const Account& me = logIn();

    // The reply waits a second so that the gold changes while the request is under way. The own
    // row must show the new 77.000.
    server.delay(Op::Richest, 1);
    app.tap("ranking");
    waitForRequest(Op::Richest);
    Wallet::setGold(77'000);
    app.waitFor("details" + std::to_string(richest.id));
    waitForIdleDialog();
    EXPECT_THAT(app.textOf("ownRank"), testing::AllOf(HasSubstr("100+"), HasSubstr("77.000")));
    EXPECT_THAT(app.textOf("ranking"), HasSubstr("<b>Đại gia</b>"));
    app.screenshot("ranking-everyone");

    server.state<loopback::Friendships>().of[me.id] = {richest.id, third.id};
    tapAndWait("friendsTab");
    app.waitFor("details" + std::to_string(third.id));
    EXPECT_FALSE(app.isVisible("details" + std::to_string(me.id)));
    Wallet::setGold(88'000);
    EXPECT_THAT(app.textOf("ownRank"), HasSubstr("88.000"));
    app.screenshot("ranking-friends");

    tapAndWait("everyoneTab");
    tapAndWait("friendsTab");
    // One request for everyone and one for the friends: going back to a tab that was already
    // loaded must not ask again.
    EXPECT_EQ(server.received(Op::Richest).size(), 2u);
    app.tap("details" + std::to_string(third.id));
    app.waitFor("cardName");
    EXPECT_EQ(app.textOf("cardName"), "Bé Ba");
}

TEST_F(RankingTest, WithoutFacebookInvitingSaysSoAndLeavesNothingLocked)
{
    logIn();
    tapAndWait("ranking");
    app.tap("inviteFriends");
    expectText(Text::InviteLoginFailed);
    waitForIdleDialog();

    // The dialog is closed while its second request is unanswered. The two seconds that follow
    // outlast the delay, so the late reply arrives with no dialog there and must not bring one
    // back.
    server.delay(Op::Richest, 1);
    app.tap("friendsTab");
    waitForRequest(Op::Richest, 2);
    app.tapAt({5, 500});
    app.waitForNoDialog();
    app.runFor(2);
    EXPECT_EQ(server.sent(Op::Richest).size(), 2u);
    EXPECT_FALSE(app.dialog());
}

} // namespace
} // namespace tolvy

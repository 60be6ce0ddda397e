/*
 * Runs the friends list, captions and the nearby search against the loopback server. Tests put
 * accounts and friendships straight into the server's state, open a scene so the client asks for
 * them, and then compare the list on screen with what the server holds. Several replace, delay or
 * cut off the server's answers to see that client and server still agree afterwards. State set
 * after a scene has opened does not reach its list by itself, so the setup comes first.
 */
#include "profile/ProfileScenario.h"
#include "server/Friendships.h"
#include "support/ScriptedHost.h"

namespace tolvy {
namespace {

class FriendsTest : public ProfileScenario {
protected:
    static std::string entryOf(const Account& who) { return "player" + std::to_string(who.id); }

    // The list widget exists before its content does; checking entries before the loading sign is
    // gone could look at an empty list.
    void waitForList()
    {
        app.waitFor("players");
        app.waitUntilGone("loading");
    }

    // A reference into the server's own state: assigning to it changes the friendships without any
    // message to the client.
    std::set<int>& friendsOfPlayer() { return server.state<loopback::Friendships>().of[server.player().id]; }

    /// Opens the card of a listed friend, and asks for the friendship to end.
    void removeFromCard(const Account& who)
    {
        tapAndWait(entryOf(who));
        app.tap("removeFriend");
    }

    /// Signs in with Mai and Lan as friends, and shows them.
    std::pair<const Account&, const Account&> listTwoFriends()
    {
        logIn();
        const Account& mai = addPlayer("Mai", 2'500'000);
        const Account& lan = addPlayer("Lan", 3'000'000);
        friendsOfPlayer() = {mai.id, lan.id};
        open(SceneId::Friends);
        waitForList();
        return {mai, lan};
    }

    void search(const std::string& name)
    {
        app.type("searchName", name);
        app.tap("search");
        waitForList();
    }
};

TEST_F(FriendsTest, FindsAddsAndRemovesAFriend)
{
    logIn();
    Account& mai = addPlayer("<i>Mai</i>", 2'500'000);
    mai.caption = "Ai <dám> chặt heo?";
    open(SceneId::Friends);
    waitForList();
    EXPECT_TRUE(app.showsText(R::text(Text::NoFriendsYet)));
    app.screenshot("friends-empty");

    search("không ai tên này");
    EXPECT_TRUE(app.showsText(R::text(Text::NoPlayerFound)));
    // Part of a name is enough for a match, and the tags in it have to be treated as plain text,
    // both in the search and in the entry.
    search("<i>");
    EXPECT_THAT(app.textOf(entryOf(mai)), testing::AllOf(HasSubstr(mai.name), HasSubstr(mai.caption)));
    tapAndWait(entryOf(mai));
    app.tap("addFriend");
    app.waitFor("removeFriend");
    EXPECT_TRUE(server.state<loopback::Friendships>().of[server.player().id].contains(mai.id));

    // The card is still open from adding, so the same button place now serves for removing.
    app.tap("removeFriend");
    app.waitUntilGone(entryOf(mai));
}

TEST_F(FriendsTest, AFriendRemovedLeavesTheListThoughTheCardClosedBeforeTheAnswer)
{
    const auto [mai, lan] = listTwoFriends();

    server.delay(Op::FriendRemoved, 1);
    removeFromCard(mai);
    // The request has to be out before the card closes; the answer then finds no card to act on,
    // and the list must drop the entry all the same.
    waitForRequest(Op::RemoveFriend);
    app.tap("close");
    app.waitForNoDialog();
    app.waitUntil([&] { return server.heldBack() == 0; });
    settle();
    EXPECT_FALSE(app.isVisible(entryOf(mai)));
    EXPECT_TRUE(app.isVisible(entryOf(lan)));
}

TEST_F(FriendsTest, AFriendshipAnsweredByAValueThatIsNotThePlayersIdStillTakes)
{
    const auto [mai, lan] = listTwoFriends();
    // Nothing says that the answer's one value is the player's id: this server answers 1 for done.
    const auto answersOne = [this](Op answer, bool isFriend) {
        return [this, answer, isFriend](loopback::Request& in) {
            std::set<int>& friends = server.state<loopback::Friendships>().of[in.player().id];
            const int id = in.i32();
            if (isFriend)
                friends.insert(id);
            else
                friends.erase(id);
            in.reply(Message(answer).i32(1));
        };
    };
    server.on(Op::AddFriend, answersOne(Op::FriendAdded, true));
    server.on(Op::RemoveFriend, answersOne(Op::FriendRemoved, false));

    removeFromCard(mai);
    app.waitFor("addFriend");
    app.tap("addFriend");
    app.waitFor("removeFriend");
    app.tap("removeFriend");
    app.waitFor("addFriend");
    app.tap("close");
    app.waitForNoDialog();
    settle();
    // The card went through remove, add and remove, so the list has to follow the last of them.
    EXPECT_FALSE(app.isVisible(entryOf(mai)));
    EXPECT_TRUE(app.isVisible(entryOf(lan)));
    EXPECT_THAT(friendsOfPlayer(), testing::ElementsAre(lan.id));
}

TEST_F(FriendsTest, EveryFriendRemovedBeforeALinkBreaksIsRemovedAfterIt)
{
    const auto [mai, lan] = listTwoFriends();

    // The first request is lost on its way, and the link breaks in place of the second one's answer.
    int removals = 0;
    // Installing an empty handler returns the one in place, which is kept as removes. This happens
    // while the capture is set up, before the new handler takes over. The first request is
    // swallowed and later ones pass through.
    server.on(Op::RemoveFriend, [&, removes = server.on(Op::RemoveFriend, {})](loopback::Request& in) {
        if (++removals > 1)
            removes(in);
    });
    removeFromCard(mai);
    waitForRequest(Op::RemoveFriend);
    app.tap("close");
    app.waitForNoDialog();
    server.cutAt(Op::FriendRemoved);
    removeFromCard(lan);
    app.waitUntil([&] { return server.received(Op::NewConnection).size() == 1; });
    // Lan's card stayed open across the break, and its button turns over once the repeated request
    // is answered.
    app.waitFor("addFriend");
    settle();
    // Mai's first request was ignored, so her absence proves that it was sent again after the new
    // connection.
    EXPECT_THAT(friendsOfPlayer(), testing::IsEmpty());
    app.tap("close");
    app.waitForNoDialog();
    EXPECT_FALSE(app.isVisible(entryOf(mai)));
    EXPECT_FALSE(app.isVisible(entryOf(lan)));
}

TEST_F(FriendsTest, ListsManyFriendsWithTheirDistances)
{
    logIn();
    // The distances take turns by id, so players 0 to 3 cover the four cases. The unit is 100 m:
    // 100 becomes 10 000 m, 101 is beyond what is told exactly, and -1 means unknown.
    const int distances[] = {-1, 0, 100, 101};
    Message list = Message(Op::Friends).i8(40);
    for (int id = 0; id < 40; ++id) {
        list.i32(id)
            .text(id % 3 ? "Minh Anh" : "Nguyễn Hoàng Thanh Tùng")
            .i8(id % 2)
            .avatar({id % 10})
            .i64(1'234'567)
            .i8(0);
        list.text(id % 3 == 1 ? "" : "Tối nào cũng có mặt, ai rủ là chơi liền!").i32(distances[id % 4]);
    }
    server.answer(Op::Friends, list);
    open(SceneId::Friends);
    waitForList();
    app.screenshot("friends");
    EXPECT_THAT(app.textOf("player0"), HasSubstr(R::text(Text::DistanceUnknown)));
    EXPECT_THAT(app.textOf("player1"), HasSubstr("Cách 0 m"));
    // The pattern allows for a separator between the thousands, whichever one is used.
    EXPECT_THAT(app.textOf("player2"), testing::ContainsRegex("Cách 10.?000 m"));
    EXPECT_THAT(app.textOf("player3"), HasSubstr(R::text(Text::DistanceFar)));
}

TEST_F(FriendsTest, EditsACaptionOfFullLength)
{
    logIn([](Account& own) { own.caption = "Vui là chính"; });
    open(SceneId::Chat);
    app.waitForText("Vui là chính");
    // Forty characters, each of three bytes in UTF-8. The limit has to count characters: the four
    // typed after them are dropped, and no letter is cut in half.
    std::string caption;
    for (int count = 0; count < 40; ++count)
        caption += "ế";
    app.tap("ownCaption");
    app.type("captionInput", caption + "thừa");
    app.press(EditKey::Return);
    EXPECT_EQ(waitForRequest(Op::Caption).text(), caption);
    EXPECT_EQ(app.textOf("ownCaption"), caption);
}

TEST_F(FriendsTest, TellsTheServerOnlyOfEnteringAndLeavingTheArea)
{
    logIn();
    app.tap("chat");
    app.waitForScene(SceneId::Chat);
    app.tap("friends");
    app.waitForScene(SceneId::Friends);
    EXPECT_EQ(Global::getInstance()->getLocation()->zone, settings()->getInt(Setting::ChatZone));
    app.tap("home");
    app.waitForScene(SceneId::MainLobby);
    EXPECT_EQ(waitForRequest(Op::SwitchScene, 1).i8(), 13);
    EXPECT_EQ(waitForRequest(Op::SwitchScene, 2).i8(), 2);
    settle();
    // One request for entering and one for leaving; going from the chat to the friends stays
    // within the area and must add none. Settling first gives a stray third one time to arrive.
    EXPECT_EQ(server.received(Op::SwitchScene).size(), 2u);
}

TEST_F(FriendsTest, WithoutLocationServicesNearbyExplainsAndGoesBack)
{
    logIn();
    open(SceneId::Chat);
    app.tap("nearby");
    app.waitForDialog();
    expectText(Text::LocationIsOff);
    app.tap("cancel");
    app.waitForScene(SceneId::Chat);
    // Without a position there is nothing to search around, so no request may go out.
    EXPECT_THAT(server.received(Op::SearchNearby), testing::IsEmpty());
}

struct WithScriptedHost {
    ScriptedHost host;
};

// Bases are built in the order written, so the host is in place before the fixture starts the app,
// and it goes away after it.
class NearbyTest : protected WithScriptedHost, public FriendsTest {};

TEST_F(NearbyTest, SearchesAroundThePositionWithinTheChosenRange)
{
    // Coordinates travel as whole numbers of ten-millionths of a degree, longitude first: 106.5
    // becomes 1'065'000'000, which still fits 32 bits. The braces evaluate from left to right, so
    // the lower end of the gold range is read first.
    const auto rangeOf = [this](size_t request) {
        loopback::Reader fields = waitForRequest(Op::SearchNearby, request);
        EXPECT_EQ(fields.i32(), 1'065'000'000);
        EXPECT_EQ(fields.i32(), 105'000'000);
        return std::vector{fields.i64(), fields.i64()};
    };
    host.setPosition(10.5, 106.5);
    logIn();
    open(SceneId::Nearby);
    // With nothing chosen, the range is open: from 0 up to the largest 64-bit value.
    EXPECT_THAT(rangeOf(1), testing::ElementsAre(0, INT64_MAX));
    waitForList();

    app.tap("goldFrom");
    app.runFor(0.3);
    app.screenshot("nearby");
    app.tap(R::text(Text::GoldTenMillion));
    app.tap("goldTo");
    app.runFor(0.3);
    app.tap(R::text(Text::GoldFiveHundredMillion));
    app.tap("search");
    EXPECT_THAT(rangeOf(2), testing::ElementsAre(10'000'000, 500'000'000));

    open(SceneId::MainLobby);
    open(SceneId::Nearby);
    rangeOf(3);
    app.runFor(0.5);
    EXPECT_EQ(server.received(Op::SearchNearby).size(), 3u) << "a fresh position starts no second search";
}

} // namespace
} // namespace tolvy

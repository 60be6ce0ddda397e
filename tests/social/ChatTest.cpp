/*
 * Plays chat through the real dialogs and scenes against a loopback server, with companions as
 * further clients of the same server. A companion's message goes through the server to
 * ChatManager, which feeds the bubble, the contact rows and the open conversation; the ClearUnread
 * requests coming back tell which conversations the client counts as read. A test logs in first,
 * then meets its partners and hears from them before it opens the chat, because the latest writer
 * decides which conversation is shown.
 */
#include "core/content/EmoticonMap.h"
#include "profile/ProfileScenario.h"
#include "social/chat/ChatBubble.h"

namespace tolvy {
namespace {

constexpr int kPrivate = 3;

class ChatTest : public ProfileScenario {
protected:
    // Holds references alone, so the client and the account have to outlive it; both belong to the
    // test's server side. The row name follows the account id: id 12 gives "contact12".
    struct Partner {
        loopback::PlainClient& client;
        Account& account;

        std::string row() const { return "contact" + std::to_string(account.id); }
    };

    static ChatManager* chat() { return ChatManager::getInstance(); }

    // Name and picture are set on the account after signing up, through the reference, so they are
    // in place before the partner's first message. The remainder keeps the picture index within 0
    // to 9.
    Partner meet(const std::string& login, const std::string& name)
    {
        loopback::PlainClient& client = companion();
        Account& account = client.signUp(login);
        account.name = name;
        account.avatar.index = account.id % 10;
        return {client, account};
    }

    // Returns once the client has the text and also a listed contact for its sender. Waiting for
    // the text alone would let a test go on while the contact list is still on its way. The text
    // must differ from the partner's last one, or the wait can be over before the new message
    // arrives.
    void hear(const Partner& from, const std::string& text)
    {
        from.client.say(text, kPrivate, player()->getId());
        app.waitUntil([&] {
            const int32_t id = from.account.id;
            return chat()->getLastMsg(id) == text && chat()->getPMContactIndex(id) >= 0 && !chat()->isUnlisted(id);
        });
    }

    // Waits for the history as well as for the dialog, so the conversation can be read right
    // after. A test that holds the history back cannot use this for the delayed opening.
    void openBubble()
    {
        app.tap(ChatBubble::getInstance());
        waitForIdleDialog();
        settle();
        app.waitUntilGone("loading");
    }

    // The delete button comes into reach by dragging the row to the left, so the drag has to come
    // first.
    void deleteConversation(const Partner& with)
    {
        app.drag(with.row(), {-150, 0});
        app.tap("deleteChat");
    }

    /// Past the server's records, as when a message reaches the player before their contact list has its sender.
    void whisperUnlisted(const Partner& from, const std::string& text)
    {
        server.push(Message(Op::Chat).text(text).i32(from.account.id).text(from.account.name).i8(kPrivate));
    }

    /// Whose conversations the client has told the server it has read, oldest first.
    std::vector<int> readNotices() const
    {
        // Each notice starts with the partner's id, and the server keeps its requests in order of
        // arrival.
        std::vector<int> partners;
        for (const Message& notice : server.received(Op::ClearUnread))
            partners.push_back(loopback::Reader(notice).i32());
        return partners;
    }
};

TEST_F(ChatTest, TwoPlayersTalkInTheDialog)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner tung = meet("tung", "<b>Tùng</b>");
    EXPECT_FALSE(ChatBubble::getInstance()->isShown());
    for (int count = 1; count <= 10; ++count)
        hear(tung, "Tin thứ " + std::to_string(count));
    hear(lan, "Tối nay làm vài ván nhé?");
    EXPECT_TRUE(app.isVisible("chatBadge"));

    openBubble();
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Tối nay làm vài ván nhé?")) << "the latest writer comes first";
    // Ten unread messages are shown as "9+", straight after the name in the row's text. The tags
    // in the name must come out as plain characters. Lan's row has no number because her
    // conversation is the one on show.
    EXPECT_EQ(app.textOf(tung.row()), "<b>Tùng</b>9+");
    EXPECT_EQ(app.textOf(lan.row()), "Ngọc Lan");

    // Notices sent so far; the later checks count from here, so what opening the dialog may have
    // sent does not matter.
    const size_t readNotices = server.received(Op::ClearUnread).size();
    const std::string face = EmoticonMap::getInstance()->getAll().front().code;
    app.type("message", "Được, tám giờ 👍 ");
    app.tap("emoticons");
    app.screenshot("chat-dialog");
    // With something already typed, the emoticon's code is added to the line and waits for the
    // send button.
    app.tap("emoticon" + face);
    app.tap("send");
    EXPECT_EQ(lan.client.await(Op::Chat).text(), "Được, tám giờ 👍 " + face);
    app.tap("emoticons");
    app.tap("emoticon" + face);
    EXPECT_EQ(lan.client.await(Op::Chat).text(), face) << "with an empty line it goes at once";

    hear(lan, "Hẹn gặp lại 👋🇻🇳");
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Hẹn gặp lại"));
    app.screenshot("chat-emoji");
    // Requests are numbered from 1, so this is the first notice after the count was taken. It is
    // due because Lan's new message was shown as it came in.
    EXPECT_EQ(waitForRequest(Op::ClearUnread, readNotices + 1).i32(), lan.account.id);

    app.tap(tung.row());
    waitForIdleDialog();
    EXPECT_EQ(server.received(Op::ClearUnread).size(), readNotices + 2) << "one on hearing, one on turning away";
    EXPECT_THAT(app.textOf("conversation"), testing::AllOf(HasSubstr("Tin thứ 10"), Not(HasSubstr("Hẹn gặp lại"))));
    // Turning to Tùng clears his ten messages too, which leaves nothing unread anywhere.
    EXPECT_EQ(chat()->getAllUnreadCount(), 0);
}

TEST_F(ChatTest, TheButtonStaysAfterMinimisingAndGoesAfterClosing)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    hear(lan, "Chào bạn");
    openBubble();
    app.tap("minimise");
    app.waitForNoDialog();
    EXPECT_TRUE(ChatBubble::getInstance()->isShown());

    openBubble();
    app.tap("close");
    app.waitForNoDialog();
    EXPECT_FALSE(ChatBubble::getInstance()->isShown());
    // A new message has to bring back the button that closing took away.
    hear(lan, "Còn đó không?");
    EXPECT_TRUE(ChatBubble::getInstance()->isShown());

    openBubble();
    deleteConversation(lan);
    // Nothing taps a close button here: deleting the one conversation there is makes the dialog
    // close by itself.
    app.waitForNoDialog();
    EXPECT_EQ(waitForRequest(Op::DeleteChatHistory).i32(), lan.account.id);
}

TEST_F(ChatTest, TheSceneHoldsTheLobbyAndEveryConversation)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner tung = meet("tung", "Nguyễn Hoàng Thanh Tùng Dương");
    app.tap("chat");
    app.waitForScene(SceneId::Chat);
    settle();
    app.waitUntilGone("loading");
    app.type("message", "Chào cả nhà");
    app.tap("send");
    // The line comes back by way of the server, so it has to be waited for.
    app.waitUntil([&] { return app.textOf("conversation").find("Chào cả nhà") != std::string::npos; });

    hear(lan, "Nghe này");
    hear(tung, "Một tin nhắn dài hơn chỗ dành cho nó trong danh sách");
    // The lobby is open, so a private message may show in its sender's row but must not mix with
    // the lobby's lines.
    EXPECT_THAT(app.textOf("conversation"), Not(HasSubstr("Nghe này")));
    EXPECT_THAT(app.textOf(lan.row()), HasSubstr("Nghe này"));

    app.tap(lan.row());
    settle();
    app.waitUntilGone("loading");
    app.type("message", "Ừ, nói đi");
    app.tap("send");
    EXPECT_THAT(app.textOf(lan.row()), HasSubstr("Ừ, nói đi"));
    EXPECT_THAT(app.textOf("conversation"), testing::AllOf(HasSubstr("Nghe này"), HasSubstr("Ừ, nói đi")));
    app.drag(tung.row(), {-150, 0});
    app.screenshot("chat-scene");
    // Dragging back hides the delete button again without deleting anything.
    app.drag(tung.row(), {150, 0});
    EXPECT_FALSE(app.isVisible("deleteChat"));

    deleteConversation(lan);
    EXPECT_FALSE(app.isVisible(lan.row()));
    // Deleting the conversation on show falls back to the lobby.
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Chào cả nhà"));
}

TEST_F(ChatTest, APlayerFoundByNameCanBeWrittenTo)
{
    logIn();
    const Partner lan = meet("lan", "Lan Chi");
    open(SceneId::Chat);
    // Spaces around the name and the difference in case must not matter: " lan chi " has to find
    // "Lan Chi".
    app.type("searchName", " lan chi ");
    app.press(EditKey::Return);
    const std::string entry = "player" + std::to_string(lan.account.id);
    app.waitFor(entry);
    app.waitUntilGone("loading");
    tapAndWait(entry);
    app.tap("sendMessage");
    // The row appears although neither side has written yet, so a conversation can start from the
    // search.
    app.waitFor(lan.row());
    app.waitForNoDialog();
    settle();
    app.waitUntilGone("loading");
    app.type("message", "Làm quen nhé");
    app.tap("send");
    EXPECT_EQ(lan.client.await(Op::Chat).text(), "Làm quen nhé");
}

TEST_F(ChatTest, ThePlayerCardLeavesWhatOthersWroteUnread)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner tung = meet("tung", "Thanh Tùng");
    const Partner mai = meet("mai", "Mai");
    hear(tung, "Có đó không?");
    hear(tung, "Trả lời đi");
    hear(lan, "Chào bạn");
    openBubble();
    app.tap("close");
    app.waitForNoDialog();
    // Closing reports Lan as read. Waiting for that notice here makes the later check of the whole
    // list independent of timing.
    waitForRequest(Op::ClearUnread);
    ASSERT_EQ(chat()->currentPartner, tung.account.id) << "the next with something unread";

    Dialogs::playerInfo(mai.account.id);
    app.waitFor("cardName");
    waitForIdleDialog();
    // Going to Mai must lead past Tùng's conversation, which is already the current one, without
    // showing it. Otherwise his two messages would be reported as read and the next two checks
    // would fail.
    app.tap("sendMessage");
    app.waitFor(mai.row());
    waitForIdleDialog();
    settle();
    EXPECT_EQ(readNotices(), std::vector{lan.account.id});
    EXPECT_EQ(chat()->getUnreadCount(tung.account.id), 2);

    app.tap(tung.row());
    waitForIdleDialog();
    EXPECT_THAT(app.textOf("conversation"), testing::AllOf(HasSubstr("Có đó không?"), HasSubstr("Trả lời đi")));
}

TEST_F(ChatTest, SomeoneTheServerDoesNotListYetGetsARowFromTheirMessage)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner kim = meet("kim", "Kim Anh");
    hear(lan, "Chào bạn");
    openBubble();
    // Taken before the whispers, so the difference counts the requests they cause: two messages,
    // one request.
    const size_t lists = server.received(Op::ChatContacts).size();
    whisperUnlisted(kim, "Mình là Kim");
    whisperUnlisted(kim, "Bạn còn nhớ mình không?");
    app.waitUntil([&] { return app.isVisible(kim.row()) && chat()->getUnreadCount(kim.account.id) == 2; });
    settle();
    EXPECT_EQ(server.received(Op::ChatContacts).size(), lists + 1) << "asked once, not for every message";
    // The name and the unread count follow each other without a space, so this is "Kim Anh" with 2
    // unread.
    EXPECT_EQ(app.textOf(kim.row()), "Kim Anh2");
    // The list is quite empty because Lan's notice is not due yet either: she wrote before the
    // dialog opened, and hers goes out on turning away from her.
    EXPECT_EQ(readNotices(), std::vector<int>()) << "nothing of Kim's has been shown";

    app.tap(kim.row());
    waitForIdleDialog();
    const auto showsBoth = testing::AllOf(HasSubstr("Mình là Kim"), HasSubstr("Bạn còn nhớ mình không?"));
    EXPECT_THAT(app.textOf("conversation"), showsBoth);
    app.screenshot("chat-unlisted");
    app.tap("close");
    app.waitForNoDialog();
    EXPECT_EQ(waitForRequest(Op::ClearUnread, 2).i32(), kim.account.id);
    // Lan's notice was sent on turning to Kim, and Kim's on closing the dialog.
    EXPECT_EQ(readNotices(), (std::vector{lan.account.id, kim.account.id}));

    // The scene asks for the contacts with Kim's conversation open, and the server lists them from then on.
    app.tap("chat");
    app.waitForScene(SceneId::Chat);
    settle();
    app.waitUntilGone("loading");
    EXPECT_FALSE(chat()->isUnlisted(kim.account.id));
    // Two contacts, not three: the listed Kim must not stand beside the one made from her message.
    ASSERT_EQ(chat()->getContactCount(), 2);
    // The pushed message carries no gold, so a matching amount can have come from the server's
    // list alone.
    EXPECT_EQ(chat()->getPMContact(chat()->getPMContactIndex(kim.account.id))->golds, kim.account.gold)
        << "the server's record has taken the place of the one made from the message";
    EXPECT_THAT(app.textOf("conversation"), showsBoth);
}

TEST_F(ChatTest, TheChatSceneShowsSomeoneTheServerDoesNotListYet)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner kim = meet("kim", "Kim Anh");
    hear(lan, "Chào bạn");
    open(SceneId::Chat);
    settle();
    app.waitUntilGone("loading");
    whisperUnlisted(kim, "Bạn còn nhớ mình không?");
    app.waitFor(kim.row());
    settle();
    EXPECT_THAT(app.textOf(kim.row()), testing::AllOf(HasSubstr("Kim Anh"), HasSubstr("Bạn còn nhớ")));
    // Being listed in the scene is not the same as being read: until the row is tapped, the
    // message stays unread and no notice names Kim.
    EXPECT_THAT(readNotices(), Not(testing::Contains(kim.account.id)));
    EXPECT_EQ(chat()->getUnreadCount(kim.account.id), 1);
    app.screenshot("chat-scene-unlisted");

    app.tap(kim.row());
    settle();
    app.waitUntilGone("loading");
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Bạn còn nhớ mình không?"));
}

TEST_F(ChatTest, ALateHistoryStaysWithItsOwnPartner)
{
    logIn();
    const Partner lan = meet("lan", "Ngọc Lan");
    const Partner tung = meet("tung", "Thanh Tùng");
    hear(tung, "Mai gặp ở quán cũ");
    hear(lan, "tối nay đi cà phê không?");
    // Collects the texts kept for one partner in ChatManager, so the check reaches beyond what the
    // dialog displays.
    const auto texts = [](int32_t partner) {
        std::vector<std::string> lines;
        for (const ChatData* line : chat()->getChatHistory(ChatType::Private, partner))
            lines.push_back(line->text);
        return lines;
    };

    // Lan's history is slow to come; the player closes her chat and opens Tùng's, which is answered at once.
    server.delay(Op::ChatHistory, 2);
    // Opened by hand, since openBubble() waits for the loading sign to go and would sit out the
    // very delay this test needs.
    app.tap(ChatBubble::getInstance());
    app.waitForDialog();
    waitForRequest(Op::ChatHistory);
    app.tap("minimise");
    app.waitForNoDialog();
    openBubble();
    // Both conditions are needed: the late answer must have left the server, and both histories
    // must have been sent, before a mix-up could show.
    app.waitUntil([&] { return server.heldBack() == 0 && server.sent(Op::ChatHistory).size() == 2; });
    settle();
    app.waitUntilGone("loading");

    ASSERT_EQ(chat()->currentPartner, tung.account.id);
    EXPECT_THAT(app.textOf("conversation"), testing::AllOf(HasSubstr("Mai gặp ở quán cũ"), Not(HasSubstr("cà phê"))));
    // An exact match also catches a line kept twice, once from the live message and once from the
    // history.
    EXPECT_THAT(texts(tung.account.id), testing::ElementsAre("Mai gặp ở quán cũ"));
    EXPECT_THAT(texts(lan.account.id), testing::ElementsAre("tối nay đi cà phê không?"));
}

TEST_F(ChatTest, KeepsThirtyMessagesAndSurvivesEmptyReplies)
{
    logIn();
    settle();
    for (int count = 1; count <= 31; ++count)
        chat()->receiveChat(ChatData::create(std::to_string(count), false, 7, "Lan", ChatType::World), false);
    // With 31 messages received, the oldest has to make way: "1" is dropped and "2" is now in
    // front.
    EXPECT_EQ(chat()->getChatHistory(ChatType::World).size(), 30u);
    EXPECT_EQ(chat()->getChatHistory(ChatType::World).front()->text, "2");
    EXPECT_EQ(chat()->sendGlobalchat("  "), nullptr);
    // 121 characters are refused, as is a line of nothing but spaces.
    EXPECT_EQ(chat()->sendGlobalchat(std::string(121, 'a')), nullptr);

    int answers = 0;
    // These answers consist of the operation alone, without a single field. The client has to cope
    // with reading them and still call both callbacks, or whoever waits for one would wait for
    // good.
    server.answer(Op::ChatContacts, Op::ChatContacts);
    server.answer(Op::ChatHistory, Op::ChatHistory);
    chat()->loadFullContactList(ChatManager::kNobody, [&] { ++answers; });
    chat()->loadChatHistory(7, "Lan", [&] { ++answers; });
    app.waitUntil([&] { return answers == 2; });
}

} // namespace
} // namespace tolvy

#include "core/content/EmoticonMap.h"
#include "profile/ProfileScenario.h"
#include "social/chat/ChatBubble.h"

namespace tolvy {
namespace {

constexpr int kPrivate = 3;

class ChatTest : public ProfileScenario {
protected:
    struct Partner {
        loopback::PlainClient& client;
        Account& account;

        std::string row() const { return "contact" + std::to_string(account.id); }
    };

    static ChatManager* chat() { return ChatManager::getInstance(); }

    Partner meet(const std::string& login, const std::string& name)
    {
        loopback::PlainClient& client = companion();
        Account& account = client.signUp(login);
        account.name = name;
        account.avatar.index = account.id % 10;
        return {client, account};
    }

    void hear(const Partner& from, const std::string& text)
    {
        from.client.say(text, kPrivate, player()->getId());
        app.waitUntil([&] {
            return chat()->getLastMsg(from.account.id) == text && chat()->getPMContactIndex(from.account.id) >= 0;
        });
    }

    void openBubble()
    {
        app.tap(ChatBubble::getInstance());
        waitForIdleDialog();
        settle();
        app.waitUntilGone("loading");
    }

    void deleteConversation(const Partner& with)
    {
        app.drag(with.row(), {-150, 0});
        app.tap("deleteChat");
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
    EXPECT_EQ(app.textOf(tung.row()), "<b>Tùng</b>9+");
    EXPECT_EQ(app.textOf(lan.row()), "Ngọc Lan");

    const size_t readNotices = server.received(Op::ClearUnread).size();
    const std::string face = EmoticonMap::getInstance()->getAll().front().code;
    app.type("message", "Được, tám giờ 👍 ");
    app.tap("emoticons");
    app.screenshot("chat-dialog");
    app.tap("emoticon" + face);
    app.tap("send");
    EXPECT_EQ(lan.client.await(Op::Chat).text(), "Được, tám giờ 👍 " + face);
    app.tap("emoticons");
    app.tap("emoticon" + face);
    EXPECT_EQ(lan.client.await(Op::Chat).text(), face) << "with an empty line it goes at once";

    hear(lan, "Hẹn gặp lại 👋🇻🇳");
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Hẹn gặp lại"));
    app.screenshot("chat-emoji");
    EXPECT_EQ(waitForRequest(Op::ClearUnread, readNotices + 1).i32(), lan.account.id);

    app.tap(tung.row());
    waitForIdleDialog();
    EXPECT_EQ(server.received(Op::ClearUnread).size(), readNotices + 2) << "one on hearing, one on turning away";
    EXPECT_THAT(app.textOf("conversation"), testing::AllOf(HasSubstr("Tin thứ 10"), Not(HasSubstr("Hẹn gặp lại"))));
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
    hear(lan, "Còn đó không?");
    EXPECT_TRUE(ChatBubble::getInstance()->isShown());

    openBubble();
    deleteConversation(lan);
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
    app.waitUntil([&] { return app.textOf("conversation").find("Chào cả nhà") != std::string::npos; });

    hear(lan, "Nghe này");
    hear(tung, "Một tin nhắn dài hơn chỗ dành cho nó trong danh sách");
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
    app.drag(tung.row(), {150, 0});
    EXPECT_FALSE(app.isVisible("deleteChat"));

    deleteConversation(lan);
    EXPECT_FALSE(app.isVisible(lan.row()));
    EXPECT_THAT(app.textOf("conversation"), HasSubstr("Chào cả nhà"));
}

TEST_F(ChatTest, APlayerFoundByNameCanBeWrittenTo)
{
    logIn();
    const Partner lan = meet("lan", "Lan Chi");
    open(SceneId::Chat);
    app.type("searchName", " lan chi ");
    app.press(EditKey::Return);
    const std::string entry = "player" + std::to_string(lan.account.id);
    app.waitFor(entry);
    app.waitUntilGone("loading");
    tapAndWait(entry);
    app.tap("sendMessage");
    app.waitFor(lan.row());
    app.waitForNoDialog();
    settle();
    app.waitUntilGone("loading");
    app.type("message", "Làm quen nhé");
    app.tap("send");
    EXPECT_EQ(lan.client.await(Op::Chat).text(), "Làm quen nhé");
}

TEST_F(ChatTest, KeepsThirtyMessagesAndSurvivesEmptyReplies)
{
    logIn();
    settle();
    for (int count = 1; count <= 31; ++count)
        chat()->receiveChat(ChatData::create(std::to_string(count), false, 7, "Lan", ChatType::World), false);
    EXPECT_EQ(chat()->getChatHistory(ChatType::World).size(), 30u);
    EXPECT_EQ(chat()->getChatHistory(ChatType::World).front()->text, "2");
    EXPECT_EQ(chat()->sendGlobalchat("  "), nullptr);
    EXPECT_EQ(chat()->sendGlobalchat(std::string(121, 'a')), nullptr);

    int answers = 0;
    server.answer(Op::ChatContacts, Op::ChatContacts);
    server.answer(Op::ChatHistory, Op::ChatHistory);
    chat()->loadFullContactList(ChatManager::kNobody, [&] { ++answers; });
    chat()->loadChatHistory(7, "Lan", [&] { ++answers; });
    app.waitUntil([&] { return answers == 2; });
}

} // namespace
} // namespace tolvy

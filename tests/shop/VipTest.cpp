/*
 * Plays the VIP scene for guests and members: levels and offer, ranking, and the mail to the
 * administrators. Most tests enter as a level 3 member, act through the widgets, and then look
 * both at what the client shows and at what the server's mailboxes hold. Several change the
 * server's account or break the link on purpose, so that the two sides disagree until the client
 * has dealt with it.
 */
#include "ids/Key.h"
#include "network/connection/Wallet.h"
#include "server/Mailboxes.h"
#include "shop/ShopScenario.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

class Vip : public ShopScenario {
protected:
    // The given features replace the account's own. The 6.000 charged coins are the base of the
    // totals checked later.
    Account& enterAsMember(std::set<Switch> features = {})
    {
        return enter(SceneId::Vip, [&](Account& player) {
            player.vipLevel = 3;
            player.chargedCoins = 6'000;
            player.features = features;
        });
    }

    // The server's own mailboxes, where a test can plant threads and see what was really kept.
    // Threads are numbered from 1 in the order they are started.
    loopback::Mailboxes& mail() { return server.state<loopback::Mailboxes>(); }

    void openInbox()
    {
        tapTab(Text::InboxTab);
        waitUntilIdle();
    }

    void openFirstMail()
    {
        app.tap("mail0");
        app.waitForScene(SceneId::VipMail);
        waitUntilIdle();
    }

    // Taps send at once and leaves the outcome to the caller, who has to wait for the toast or
    // dialog it expects.
    void write(const std::string& title, const std::string& content)
    {
        app.type("mailTitle", title);
        app.type("mailContent", content);
        app.tap("sendMail");
    }
};

TEST_F(Vip, KeepsANonMemberToTheLevelsAndLeadsToTheShop)
{
    enter(SceneId::Vip);
    app.screenshot("vip-guest");
    tapTab(Text::InboxTab);
    answer("chỉ dành cho thành viên VIP");
    app.tap("becomeVip");
    app.waitForScene(SceneId::Shop);
    EXPECT_TRUE(app.isVisible("topUp"));

    // The scene can also be told to start on the inbox tab, so a guest has to be stopped there as
    // well as on the tap.
    SceneState* inbox = SceneState::create(SceneId::Vip);
    inbox->getParams()->set(Key::StartTab, 1);
    SceneManager::getInstance()->switchScene(inbox);
    answer("chỉ dành cho thành viên VIP");
    EXPECT_FALSE(app.dialog() || app.isVisible("vipCard"));
    EXPECT_TRUE(server.received(Op::Inbox).empty());
}

TEST_F(Vip, ShowsTheNextLevelSellsTheOfferOnceAndFollowsALevelUp)
{
    enterAsMember({Switch::VipGoldOffer});
    app.screenshot("vip-levels");
    // The member has level 3, so the list must stand with level 4 at its edge, to within one unit.
    EXPECT_NEAR(app.find("vipLevel4")->getWorldBox().maxY(), app.find("vipLevels")->getWorldBox().maxY(), 1);
    EXPECT_THAT(app.textOf("vipCard"), HasSubstr("6000"));

    app.tap("vipOffer");
    answer("85.000.000");
    answer(Text::SuccessTitle);
    // The offer costs 500 of the 10.000 coins and adds 85.000.000 gold to the first 20.000.000.
    expectBalances(105'000'000, 9'500);
    EXPECT_EQ(app.textOf("gold"), "105.000.000");
    EXPECT_TRUE(app.isVisible("vipOfferTaken") && !app.isVisible("vipOffer"));

    // A top-up by text message: the server credits the coins, says so, and then that the level has risen.
    server.player().coins += 50'000;
    // The account changes before the messages go out, because expectBalances compares the client
    // with it. 6.000 and 50.000 make 56.000 charged, and the 127 below is the highest level an i8
    // can carry.
    server.player().chargedCoins += 50'000;
    server.player().vipLevel = 127;
    server.push(Message(Op::MoneyCredited).i64(0).i32(50'000));
    server.push(Message(Op::VipLevelUp).i8(127).i32(50'000));
    answer("50.000");
    answer("56.000", "close");
    EXPECT_THAT(app.textOf("vipCard"), HasSubstr("56.000"));
    expectBalances(105'000'000, 59'500);
    app.screenshot("vip-top-level");
}

TEST_F(Vip, HasOnlyTheTabsThatAreSwitchedOn)
{
    enterAsMember({Switch::SimpleTheme, Switch::Events});
    EXPECT_FALSE(shows(Text::InboxTab) || shows(Text::WriteMailTab));
    tapTab(Text::EventsTab);
    answer("Under construction");
    EXPECT_TRUE(app.isVisible("vipCard"));
}

TEST_F(Vip, RanksTheMembersWithTheOwnRowApart)
{
    const Account& player = enterAsMember();
    app.tap("vipRanking");
    app.waitFor("ownRank");
    waitUntilIdle();
    app.screenshot("vip-ranking");
    app.tap("close");
    app.waitUntilGone("ownRank");

    Message ranking = Message(Op::VipRanking).i32(250).i8(6);
    // The own row, third of six, is left out of the list but keeps its place in the count: the
    // expected text holds five names, and the last still has rank 6. The 250 sent first shows as
    // 100+ in the own row.
    for (const int id : {1, 2, player.id, 4, 5, 6})
        ranking.i32(id).text(id == player.id ? "me" : "<m>").avatar({}).i64(0).i8(id == 1 ? -1 : 99);
    server.answer(Op::VipRanking, ranking);
    app.tap("vipRanking");
    app.waitFor("ownRank");
    EXPECT_EQ(app.textOf("vipMembers"), "<m>0<m>0<m>0<m>06<m>0");

    server.player().gold = 123'456;
    // Only the server knows the new gold so far. The doubt makes the client catch up, and the open
    // ranking has to follow.
    Wallet::doubt();
    app.waitUntil([&] { return app.textOf("ownRank") == "100+" + player.name + "123.456"; });
}

TEST_F(Vip, ChecksAMailBeforeSendingIt)
{
    enterAsMember();
    tapTab(Text::WriteMailTab);
    app.screenshot("vip-write");
    app.tap("sendMail");
    expectToast(Text::MailTitleRequired);
    // Lengths count characters, not bytes: this title has three letters but five bytes in UTF-8
    // and is too short, while the four characters used next are enough.
    write("Hỏi", "Nạp thẻ lỗi");
    expectToast(Text::MailTitleLength);
    write("Hỏi?", "Nạp bị lỗ");
    expectToast(Text::MailContentLength);
    EXPECT_TRUE(server.received(Op::SendMail).empty());

    // The client still believes in level 3 and sends the mail, so this refusal is the server's.
    server.player().vipLevel = 0;
    write("Hỏi?", "Nạp thẻ 50.000đ\nbị lỗi");
    expectToast(Text::MailNotSent);
    app.screenshot("vip-write-lines");
    server.player().vipLevel = 3;
    // Nothing is typed again, since a refused mail stays in its fields.
    app.tap("sendMail");
    answer(Text::MailSent);
    EXPECT_EQ(mail().threads.at(1).title, "Hỏi?");
    EXPECT_EQ(mail().threads.at(1).entries.at(0).text, "Nạp thẻ 50.000đ\nbị lỗi");
}

TEST_F(Vip, ReadsAnswersAndRatesAMail)
{
    const int id = mail().start(enterAsMember().id, "Nạp thẻ chưa có xu", "Tôi nạp thẻ lúc 9 giờ mà chưa thấy xu.");
    NotificationManager::getInstance()->set(Notification::VipMail, true, 1);
    EXPECT_TRUE(app.isVisible("inboxBadge"));
    openInbox();
    EXPECT_FALSE(app.isVisible("inboxBadge"));
    openFirstMail();
    EXPECT_TRUE(app.showsText("Nạp thẻ chưa có xu"));

    app.type("reply", "Cảm ơn <b>nhé</b>");
    app.screenshot("vip-mail");
    app.tap("sendReply");
    app.waitUntilGone("clearReply");
    EXPECT_THAT(app.textOf("messages"), testing::EndsWith("Cảm ơn <b>nhé</b>"));

    waitUntilIdle();
    app.tap("rating2");
    answer(Text::RatingPoor, "cancel");
    // The scene is left at once, while the link breaks as the rating comes.
    server.cutOnRequest(Op::RateAdmin);
    app.tap("rating2");
    answer(Text::RatingPoor);
    expectToast(Text::ThanksForRating);
    // The thanks alone do not prove that the rating arrived, so the server's copy is awaited.
    app.waitUntil([&] { return mail().threads.at(id).rating == 2; });

    openFirstMail();
    app.tap("rating0");
    // A mail is rated once, so a further tap raises no question.
    EXPECT_FALSE(app.dialog());
    app.tap("back");
    app.waitForScene(SceneId::Vip);
    app.waitFor("mail0");
}

// A frame carries no request id, so a mail or a reply sent again after its answer was lost would be kept twice.
TEST_F(Vip, AWriteWhoseAnswerIsLostIsKeptOnceOrLeftToThePlayer)
{
    const int id = mail().start(enterAsMember().id, "Nạp thẻ chưa có xu", "Tôi nạp thẻ lúc 9 giờ mà chưa thấy xu.");
    openInbox();
    openFirstMail();
    const auto replies = [&](const std::string& text) {
        return std::ranges::count(mail().threads.at(id).entries, text, &loopback::MailThread::Entry::text);
    };
    const auto sendOver = [&](const std::string& text, const std::function<void()>& trouble) {
        app.type("reply", text);
        // The break is armed before the tap that sends the reply, or the request could slip
        // through unharmed.
        trouble();
        app.tap("sendReply");
        app.waitUntilGone("clearReply");
        waitUntilIdle();
        EXPECT_EQ(replies(text), 1) << text;
        const std::string shown = app.textOf("messages");
        EXPECT_EQ(shown.find(text), shown.rfind(text)) << shown;
        // The check above would also pass for a missing text, as both searches then give npos.
        EXPECT_NE(shown.find(text), std::string::npos) << shown;
    };
    // The server keeps the reply, and the link breaks in place of its answer.
    sendOver("Đã nhận được xu, cảm ơn", [&] { server.cutAt(Op::ReplyMail); });
    // The link breaks before the server reads it.
    sendOver("Cho hỏi thêm về gói VIP", [&] { server.cutOnRequest(Op::ReplyMail); });

    app.tap("back");
    app.waitForScene(SceneId::Vip);
    tapTab(Text::WriteMailTab);
    server.cutAt(Op::SendMail);
    write("Hỏi về gói vàng", "Gói vàng VIP có hạn dùng không?");
    app.waitUntil([&] { return app.dialog() && App::hasOpened(app.dialog()); });
    app.screenshot("vip-mail-in-doubt");
    answer(R::text(Text::MailMayNotHaveGone).substr(0, 30));
    // One thread is from the start of the test, the other is the mail the server kept before the
    // link broke.
    EXPECT_EQ(mail().threads.size(), 2U);
    EXPECT_EQ(app.textOf("mailContent"), "Gói vàng VIP có hạn dùng không?");
    waitUntilIdle();
    EXPECT_EQ(mail().threads.size(), 2U) << "a mail is never sent again by itself";
}

TEST_F(Vip, DeletesOnlyTheMailsThatShowTicked)
{
    const int owner = enterAsMember().id;
    for (const char* title : {"Hỏi về gói vàng VIP", "Quên mật khẩu", "Góp ý cho bàn chơi"})
        mail().start(owner, title, "Xin chào ban quản trị.");
    mail().threads.at(2).isRead = true;
    openInbox();
    app.tap("tick0");
    app.screenshot("vip-inbox");
    app.tap("untick");
    EXPECT_FALSE(app.isVisible("deleteMails"));

    app.tap("tick1");
    // Leaving the tab drops the ticks. Had tick1 survived, mail 2 would be deleted along with mail
    // 3.
    tapTab(Text::VipInfoTab);
    EXPECT_TRUE(app.isVisible("ownAvatar"));
    openInbox();
    app.tap("tick2");
    app.tap("deleteMails");
    expectToast(Text::MailsDeleted);
    EXPECT_THAT(mail().threads, testing::ElementsAre(testing::Key(1), testing::Key(2)));
    EXPECT_FALSE(app.showsText("Góp ý") || shows(Text::NoData));

    app.tap("tick1");
    app.tap("tick0");
    app.tap("deleteMails");
    app.waitForText(R::text(Text::NoData));
    EXPECT_TRUE(mail().threads.empty());
}

} // namespace
} // namespace tolvy

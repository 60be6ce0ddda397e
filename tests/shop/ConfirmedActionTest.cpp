#include "server/Mailboxes.h"
#include "server/Table.h"
#include "shop/ShopScenario.h"
#include "ui/scene/TScene.h"

namespace tolvy {
namespace {

/// The moments at which Back may come after the tap that confirms.
struct BackAt {
    const char* what;
    int frames;
};

constexpr BackAt kBackAt[] = {{"in the frame of the tap", 0}, {"in the next frame", 1}, {"mid-effect", 6}};

class ConfirmedAction : public ShopScenario, public testing::WithParamInterface<BackAt> {
protected:
    /// Confirms the dialog that says so, then presses Back at the moment that the case names.
    void confirmThenBack(const Words& question)
    {
        app.waitUntil([&] { return app.dialog() && app.textOf(app.dialog()).find(question) != std::string::npos; });
        app.waitForDialog();
        app.tapThenBack("confirm", GetParam().frames);
    }

    void buyThenBack(const Words& question)
    {
        // The answer comes after the Back, in the lobby.
        server.delay(Op::BuyItem, 1);
        confirmThenBack(question);
    }

    void expectBoughtOnceInTheLobby(int64_t gold)
    {
        app.waitForScene(SceneId::MainLobby);
        answer(Text::SuccessTitle);
        EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
        EXPECT_EQ(server.player().gold, gold);
        expectGoldAndCoins(server.player().gold, server.player().coins);
    }

    /// Accepts an invitation to a table in the room, and types its password when it has one.
    void joinFromTheLobbyThenBack(const std::string& password)
    {
        logIn();
        open(SceneId::GameLobby);
        waitForRequest(Op::SwitchRoom);
        settle();
        app.waitUntilGone("loading");
        const loopback::Table& table = server.openTable({.bots = 1, .password = password});
        Message invitation = Message(Op::Invitation).i8(table.setup.room).i32(table.id).i64(table.setup.bet);
        server.push(invitation.i8(1).text("Tí").i8(!password.empty()));
        app.waitForDialog();
        if (!password.empty()) {
            app.tap("confirm");
            app.waitFor("password");
            app.waitForDialog();
            app.type("password", password);
        }
        // The lobby waits for the answer to a join, and Back with it.
        server.delay(Op::JoinTable, 1);
        app.tapThenBack("confirm", GetParam().frames);
        app.waitForScene(SceneId::Table);
        waitUntilIdle();
        EXPECT_EQ(server.received(Op::JoinTable).size(), 1u);
        EXPECT_EQ(&server.table(), &table);
    }

    /// Moves from the table to another in the finder, and types its password when it has one.
    void moveFromTheTableThenBack(const std::string& password)
    {
        sitDown({});
        loopback::Table& other = server.openTable({.bots = 1, .password = password});
        other.isPaused = true;
        const std::string row = showInTheFinder(other);
        if (password.empty()) {
            app.tapThenBack(row, GetParam().frames);
        } else {
            app.tap(row);
            app.waitFor("password");
            app.waitForDialog();
            app.type("password", password);
            app.tapThenBack("confirm", GetParam().frames);
        }
        // The table does not wait for the move. Back sends the leave behind it, so that the server makes the move and
        // then lets the player leave the new table, and the player is in the room; a Back that comes while the new
        // table is being read is refused, as at any table, and the player stays there. Either way the client is where
        // the server has the player.
        const auto isWhereTheServerHasThePlayer = [&] {
            const loopback::Table* seated = server.player().table;
            return app.scene()->isReady() && app.sceneId() == (seated ? SceneId::Table : SceneId::GameLobby) &&
                   Global::getInstance()->getLocation()->table == (seated ? seated->id : PlayerLocation::kNoTable);
        };
        app.waitUntil([&] { return !server.received(Op::JoinTable).empty() && isWhereTheServerHasThePlayer(); }, 10,
                      "the move, and the client to be where the server has the player");
        waitUntilIdle();
        EXPECT_EQ(server.received(Op::JoinTable).size(), 1u);
        EXPECT_TRUE(isWhereTheServerHasThePlayer());
        EXPECT_THAT(server.player().table, testing::AnyOf(nullptr, &other));
    }
};

TEST_P(ConfirmedAction, AGoldPackIsBought)
{
    enter(SceneId::Shop);
    app.tap("goldPack1");
    buyThenBack("5.000.000");
    expectBoughtOnceInTheLobby(25'000'000);
}

TEST_P(ConfirmedAction, TheVipOfferIsBought)
{
    enter(SceneId::Vip, [](Account& player) {
        player.vipLevel = 3;
        player.chargedCoins = 6'000;
        player.features = {Switch::VipGoldOffer};
    });
    app.tap("vipOffer");
    buyThenBack("85.000.000");
    expectBoughtOnceInTheLobby(105'000'000);
}

TEST_P(ConfirmedAction, AMailIsRated)
{
    auto& mail = server.state<loopback::Mailboxes>();
    const int id = mail.start(enter(SceneId::Vip, [](Account& player) { player.vipLevel = 3; }).id, "Hỏi", "Xu?");
    tapTab(Text::InboxTab);
    waitUntilIdle();
    app.tap("mail0");
    app.waitForScene(SceneId::VipMail);
    waitUntilIdle();
    app.tap("rating2");
    confirmThenBack(R::text(Text::RatingPoor));
    waitUntilIdle();
    EXPECT_EQ(server.received(Op::RateAdmin).size(), 1u);
    EXPECT_EQ(mail.threads.at(id).rating, 2);
}

TEST_P(ConfirmedAction, AnInvitationIsAccepted)
{
    joinFromTheLobbyThenBack("");
}

TEST_P(ConfirmedAction, ALockedTablesPasswordIsGivenInTheLobby)
{
    joinFromTheLobbyThenBack("sen8");
}

TEST_P(ConfirmedAction, AMoveToAnotherTableIsChosenInTheFinder)
{
    moveFromTheTableThenBack("");
}

TEST_P(ConfirmedAction, ALockedTablesPasswordIsGivenAtTheTable)
{
    moveFromTheTableThenBack("sen8");
}

TEST_P(ConfirmedAction, APasswordIsRecovered)
{
    server.accounts.add("lan", "matkhau1");
    logIn();
    app.tap("back");
    app.waitForScene(SceneId::Login);
    app.tap("account");
    app.tap("forgotPassword");
    app.waitForDialog();
    app.type("recoverName", "lan");
    // The screen waits for the answer, and Back with it.
    server.delay(Op::ForgotPassword, 1);
    app.tapThenBack("confirm", GetParam().frames);
    answer("Mật khẩu mới");
    EXPECT_EQ(app.sceneId(), SceneId::Login);
    EXPECT_EQ(server.received(Op::ForgotPassword).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Back, ConfirmedAction, testing::ValuesIn(kBackAt),
                         [](const testing::TestParamInfo<BackAt>& info) { return std::to_string(info.param.frames); });

} // namespace
} // namespace tolvy

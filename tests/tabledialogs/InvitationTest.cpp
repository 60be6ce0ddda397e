/*
 * Plays out invitations from both sides: the player receives them to a table, or sends them to
 * waiting players from a list. Incoming ones are pushed by the loopback server once the client is
 * in the game lobby, and accepting one to a locked table leads through the password dialog to the
 * table. For outgoing ones the server's answer is set or delayed before the dialog opens.
 */
#include "tabledialogs/TableDialogsScenario.h"

namespace tolvy {
namespace {

class Invitations : public TableDialogsScenario {
protected:
    void invite(const loopback::Table& table)
    {
        Message invitation = Message(Op::Invitation).i8(table.setup.room).i32(table.id).i64(table.setup.bet);
        server.push(invitation.i8(1).text(kMarkupName).i8(!table.setup.password.empty()));
        settle();
    }
};

TEST_F(Invitations, OneToALockedTableAsksForItsPasswordAndSeatsThePlayer)
{
    enterGameLobby();
    const loopback::Table& table = server.openTable({.bots = 1, .password = "sen8"});
    invite(table);
    EXPECT_THAT(app.textOf(app.waitForDialog()), testing::AllOf(HasSubstr(kMarkupName), HasSubstr("200K")));
    EXPECT_TRUE(app.showsText(R::text(Text::ModeWinner)));
    app.screenshot("table-invitation");

    app.tap("confirm");
    // Waiting for the field first keeps the invitation, which may still be closing, from passing
    // for the password dialog.
    app.waitFor("password");
    app.waitForDialog();
    app.tap("confirm");
    EXPECT_TRUE(app.showsText(R::text(Text::PasswordRequired)));
    app.screenshot("table-password");
    EXPECT_TRUE(server.received(Op::JoinTable).empty());

    app.type("password", "sen8");
    app.tap("confirm");
    app.waitForScene(SceneId::Table);
    EXPECT_EQ(&server.table(), &table);
}

TEST_F(Invitations, DecliningLetsTheNextOneThroughButMutingDoesNot)
{
    enterGameLobby();
    const loopback::Table& table = server.openTable({.bots = 1});
    for (const char* answer : {"cancel", "mute"}) {
        invite(table);
        app.waitForDialog();
        app.tap(answer);
        app.waitForNoDialog();
    }
    // The second invitation opened a dialog although the first was declined; this third one, after
    // the mute, must not.
    invite(table);
    EXPECT_EQ(app.dialog(), nullptr);
    EXPECT_TRUE(server.received(Op::JoinTable).empty());
}

TEST_F(Invitations, EachWaitingPlayerIsInvitedOnceUnderTheNameAsTyped)
{
    logIn();
    constexpr int kPlayers = 40;
    Message players = Message(Op::WaitingPlayers).i8(kPlayers);
    for (int id = 1; id <= kPlayers; ++id) {
        const std::string name = id == 1   ? kMarkupName
                                 : id == 2 ? std::string(80, 'W')
                                           : "Bạn số " + std::to_string(id);
        players.i32(id).text(name).i64(id * 1'234'567LL).avatar({id % 10});
    }
    server.answer(Op::WaitingPlayers, players);
    Dialogs::invitePlayer();
    waitForIdleDialog();

    app.tap("invite1");
    app.waitForText("đến " + kMarkupName);
    app.tap("invite1");
    app.runFor(0.5);
    app.screenshot("table-invite-players");
    app.turnWheel("list", {0, 9999});
    app.runFor(1);
    app.tap("invite40");
    // Had the second tap on invite1 sent a request too, the second one received would name player
    // 1 instead of 40.
    EXPECT_EQ(waitForRequest(Op::Invite, 2).i32(), kPlayers);
    EXPECT_EQ(waitForRequest(Op::Invite, 1).i32(), 1);
}

TEST_F(Invitations, TheListSaysWhenNobodyWaitsAndGivesUpWithoutAReply)
{
    logIn();
    server.answer(Op::WaitingPlayers, Message(Op::WaitingPlayers).i8(0));
    Dialogs::invitePlayer();
    app.waitForText(R::text(Text::EmptyList));
    EXPECT_FALSE(app.isVisible("list"));
    app.tap("cancel");
    app.waitForNoDialog();

    // The answer is held back for 9 seconds so that the dialog gives up first, and then closes
    // without a tap.
    server.delay(Op::WaitingPlayers, 9);
    Dialogs::invitePlayer();
    app.waitForText(R::text(Text::LoadingTimedOut));
    app.runFor(3);
    EXPECT_EQ(app.dialog(), nullptr);
}

} // namespace
} // namespace tolvy

// Coming, going and talking at a table.

#include "core/content/EmoticonMap.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "network/connection/ServerAPI.h"
#include "network/entities/ServerEntities.h"
#include "network/entities/TextEntities.h"
#include "server/Basics.h"
#include "table/TableScenario.h"

namespace tolvy {
namespace {

// The helpers split a move to a locked table in two, so that a test can put something between
// typing the password and confirming it.
class Seating : public TableScenario {
protected:
    /// A table with a password, which the table finder lists.
    Table& openLockedTable()
    {
        Table& locked = server.openTable({.bots = 1, .password = "1234"});
        // A paused table starts no game by itself; playToTheEnd() lifts the pause once the player
        // sits there.
        locked.isPaused = true;
        // The finder's request gets a fixed reply with this table alone: the count 1, then the
        // table's description.
        server.answer(Op::WaitingTables, locked.describe(Message(Op::WaitingTables).i16(1)));
        return locked;
    }

    /// Chooses the table in the finder and types a password, which is not yet confirmed.
    void typePasswordOf(const Table& table, const std::string& password)
    {
        app.tap("findTable");
        app.waitForDialog();
        // Rows are named after the table's id, so table 7 would be tapped as "table7".
        app.waitFor("table" + std::to_string(table.id));
        app.tap("table" + std::to_string(table.id));
        // The finder is a dialog too, so a wait for a dialog alone could be met by the one already
        // open. The field tells the password dialog apart.
        app.waitFor("password");
        app.waitForDialog();
        app.type("password", password);
    }
};

TEST_F(Seating, TheOwnerChangesTheBetAndInvitesAPlayer)
{
    Table& table = sitDown({});
    app.runFor(1);
    app.screenshot("table-waiting");
    app.tap("tablePanel");
    app.waitForDialog();
    app.tap("bet500000");
    app.tap("confirm");
    app.waitUntil([&] { return table.setup.bet == 500'000; });
    app.waitForNoDialog();
    app.waitForText(Formats::money(500'000));

    app.tap("invite");
    app.waitForDialog();
    waitForRequest(Op::WaitingPlayers);
    loopback::Reader waiting = server.sent(Op::WaitingPlayers).at(0);
    // The list opens with a one-byte count, which is skipped; the next 32 bits are the first
    // listed player's id.
    waiting.i8();
    const int guest = waiting.i32();
    app.waitFor("invite" + std::to_string(guest));
    app.tap("invite" + std::to_string(guest));
    // The two are the own player and the guest, enough for the countdown that shows "deal".
    app.waitUntil([&] { return table.count() == 2; });
    waitUntilInStep();
    app.waitFor("deal");

    table.remove(*server.accounts.find(guest));
    waitUntilInStep();
    EXPECT_FALSE(app.isVisible("deal")) << "the countdown ends with the guest's leaving";
}

TEST_F(Seating, MovingToALockedTableTakesItsPassword)
{
    sitDown({});
    Table& locked = openLockedTable();
    const auto enterWith = [&](const std::string& password) {
        typePasswordOf(locked, password);
        app.tap("confirm");
        app.waitForNoDialog();
    };

    enterWith("0000");
    app.waitFor("toast");
    // server.table() is where the player sits at the server, so comparing addresses tells whether
    // the move was made.
    EXPECT_NE(&server.table(), &locked);
    app.waitUntilGone("toast");

    enterWith("1234");
    app.waitUntil([&] { return &server.table() == &locked; });
    waitUntilInStep();
    EXPECT_EQ(Global::getInstance()->getLocation()->table, locked.id);
    // A whole game at the new table shows that the client plays on there, not merely that it knows
    // the new id.
    playToTheEnd();
    waitUntilInStep();
}

TEST_F(Seating, SomeoneSittingDownIsNoAnswerToAMoveToAnotherTable)
{
    Table& own = sitDown({});
    typePasswordOf(openLockedTable(), "0000");
    // Counted once the finder is done and before the move, so a higher count at the end would come
    // from the move or from the guest.
    const size_t readings = server.received(Op::TableInfo).size();

    // A guest sits down at the own table, with the same code as the move's answer, just before that comes.
    server.delay(Op::JoinTableFailed, 1);
    app.tap("confirm");
    waitForRequest(Op::JoinTable);
    ASSERT_NE(own.addBot(), nullptr);
    waitForNotice(Text::WrongTablePassword);
    settle();
    const PlayerLocation* location = Global::getInstance()->getLocation();
    EXPECT_EQ(location->table, own.id);
    EXPECT_EQ(location->room, own.setup.room);
    EXPECT_EQ(server.received(Op::TableInfo).size(), readings) << "the table is not read again";
    EXPECT_EQ(&server.table(), &own);
    waitUntilInStep();
}

/// Between games the player moves to another table from the finder around a break of the link.
struct MoveAroundABreak {
    enum class Break {
        /// The link breaks as the move comes, which the server never reads.
        OnTheMove,
        /// The server makes the move, and the link breaks in place of the answer.
        OnTheAnswer,
        /// The player taps while the link is down.
        Before,
    };

    const char* name;
    Break cut;
    /// The other table's password, and the one that the player types; a wrong one is refused.
    std::string password;
    std::string typed;
    /// The table is read again from scratch once the link is back, rather than caught up.
    bool readAgain = false;
};

class MoveToAnotherTable : public Seating, public testing::WithParamInterface<MoveAroundABreak> {};

TEST_P(MoveToAnotherTable, AroundABreakGoesOrThePlayerIsTold)
{
    // Set before the player sits down, so that the whole stay at the table, the break included,
    // runs under the row's way of resuming.
    AppSettings::getInstance()->set(Setting::TableResumeMode, GetParam().readAgain);
    const Table& own = sitDown({});
    Table& other = server.openTable({.bots = 1, .password = GetParam().password});
    other.isPaused = true;
    const std::string row = showInTheFinder(other);
    using Break = MoveAroundABreak::Break;
    if (GetParam().cut == Break::Before) {
        // Here the link has to be down before the tap, so the test waits until the client itself
        // has noticed the loss. The other two cases only arm a cut, which the move then sets off.
        server.setListening(false);
        app.waitUntil([] { return !ServerAPI::isSessionOpen(); });
    } else if (GetParam().cut == Break::OnTheMove) {
        server.cutOnRequest(Op::JoinTable);
    } else {
        server.cutAt(Op::JoinTable);
    }
    app.tap(row);
    // Rows with nothing typed belong to a table without a password, where the tap on the row is
    // the whole request and no password dialog opens.
    if (!GetParam().typed.empty()) {
        app.waitFor("password");
        app.waitForDialog();
        app.type("password", GetParam().typed);
        app.tap("confirm");
    }
    app.waitForNoDialog();
    // Only the case that stopped the listening needs this. It comes after the dialogs have closed,
    // so the choice is complete while the link is still down.
    server.setListening(true);

    const PlayerLocation* location = Global::getInstance()->getLocation();
    // The row's two strings decide the outcome: "" against "" moves the player, while "0000"
    // against "1234" is refused.
    if (GetParam().typed == GetParam().password) {
        // Server and client must both name the new table, because after a lost answer the server
        // has already moved the player while the client has not heard of it.
        app.waitUntil([&] { return &server.table() == &other && location->table == other.id; }, 30,
                      "the move to the other table");
        waitUntilInStep();
    } else {
        waitForNotice(Text::WrongTablePassword);
        EXPECT_EQ(&server.table(), &own);
        EXPECT_EQ(location->table, own.id);
        waitUntilInStep();
    }
}

const MoveAroundABreak kMovesAroundABreak[] = {
    {"LostWithTheLink", MoveAroundABreak::Break::OnTheMove, "", ""},
    {"AnswerLostWithTheLink", MoveAroundABreak::Break::OnTheAnswer, "", ""},
    {"TappedWhileTheLinkIsDown", MoveAroundABreak::Break::Before, "", ""},
    {"TappedWhileTheLinkIsDownAndRefused", MoveAroundABreak::Break::Before, "1234", "0000"},
    {"LostWithTheLinkAndTheTableReadAgain", MoveAroundABreak::Break::OnTheMove, "", "", true},
    {"TappedWhileTheLinkIsDownAndTheTableReadAgain", MoveAroundABreak::Break::Before, "", "", true},
};

// The empty first argument leaves out the prefix, giving names such as
// MoveToAnotherTable.AroundABreakGoesOrThePlayerIsTold/LostWithTheLink. GoogleTest needs the rows'
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, MoveToAnotherTable, testing::ValuesIn(kMovesAroundABreak),
                         [](const auto& row) { return row.param.name; });

TEST_F(Seating, LeavingBetweenGamesIsImmediate)
{
    // The pause keeps a game from starting before the tap on "back", which would turn the
    // immediate leave into a registered one.
    sitDown().isPaused = true;
    app.tap("back");
    app.waitForScene(SceneId::GameLobby);
    EXPECT_EQ(server.player().table, nullptr);
    EXPECT_EQ(Global::getInstance()->getLocation()->table, PlayerLocation::kNoTable);
}

TEST_F(Seating, LeavingInMidGameWaitsForTheResultAndCanBeTakenBack)
{
    sitDown();
    dealShortGame();
    app.tap("back");
    waitForNotice(Text::LeaveRegistered);
    app.tap("leavePending");
    waitForNotice(Text::LeaveWithdrawn);
    // The leave was withdrawn, so it is registered a second time; this is the one that takes
    // effect after the result.
    app.tap("back");
    app.waitFor("leavePending");

    // Plays the moves 0 to 15 of 17 and leaves the last one, the 2b, to be made by hand below.
    // playShortGame() would wait afterwards for client and server to agree at a table that the
    // player is about to leave.
    playShortGame(0, ShortGame::kLength - 1);
    // Bound before the last move, because the end of the game also takes the player away from this
    // table.
    Table& table = server.table();
    app.waitFor("discard");
    app.tap("discard");
    app.waitUntil([&] { return table.status == Status::Finished; });
    waitForResult();
    // The result has to appear while the table is still on screen; only then may the lobby follow.
    EXPECT_EQ(app.sceneId(), SceneId::Table);
    app.waitForScene(SceneId::GameLobby);
    app.waitForText(R::text(Text::LeftAsRequested));
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), server.player().gold);
}

TEST_F(Seating, APlayerWithoutGoldIsToldWhyTheyLeft)
{
    sitDown().remove(server.player(), loopback::Leave::NoGold);
    app.waitForScene(SceneId::GameLobby);
    app.waitForDialog();
    // Only the opening of the text is compared, so a line break further on in the dialog does not
    // matter.
    EXPECT_TRUE(app.showsText(R::text(Text::RemovedForLackOfGold).substr(0, 10)));
}

TEST_F(Seating, ALeaveForAPlaceWithoutASeatIsTheOwnAndWaitsForTheDeal)
{
    Table& table = sitDown();
    table.isPaused = true;
    table.deal();
    // The message has to arrive in the middle of the deal's animation, or there would be nothing
    // for the leave to wait for.
    app.waitUntil([&] { return game().isMyselfPlaying() && game().isAnimating(); });
    // The first byte is the place, the second the reason; 0 is the one that nameOfReason() calls
    // "Left".
    server.push(Message(Op::LeaveTable).i8(6).i8(0));
    // Either outcome ends the wait, so a client that leaves too early fails at the assertion below
    // instead of running into the time limit.
    app.waitUntil([&] { return app.sceneId() != SceneId::Table || game().getData()->leaving; });
    ASSERT_EQ(app.sceneId(), SceneId::Table) << "the deal is cut short";
    EXPECT_TRUE(game().isAnimating());
    app.waitForScene(SceneId::GameLobby);
}

std::string nameOfReason(const testing::TestParamInfo<loopback::Leave>& info)
{
    // The enum's value is the index, so the order must follow loopback::Leave, and a further
    // reason in the instantiation needs a name here.
    constexpr const char* kNames[] = {"Left", "AfterThisGame", "Withdrawn"};
    return kNames[static_cast<int>(info.param)];
}

class RemovedWithoutASeat : public TableScenario, public testing::WithParamInterface<loopback::Leave> {};

// Even a reason that would only register or withdraw a leave takes a player who has no seat back to the room.
TEST_P(RemovedWithoutASeat, GoesBackToTheRoom)
{
    sitDownUnseen();
    settle();
    // Guards the premise: the server has seated the player, but the client never got the details
    // and so finds its own seat empty.
    ASSERT_TRUE(game().getSeats()->getMySeat()->isEmpty());
    server.push(Message(Op::LeaveTable).i8(Table::kNobody).i8(static_cast<int>(GetParam())));
    app.waitForScene(SceneId::GameLobby);
}

INSTANTIATE_TEST_SUITE_P(Seating, RemovedWithoutASeat,
                         testing::Values(loopback::Leave::Left, loopback::Leave::AfterThisGame,
                                         loopback::Leave::Withdrawn),
                         nameOfReason);

TEST_F(Seating, NothingCanBePressedIntoACrashBeforeTheTableIsKnown)
{
    Table& table = sitDownUnseen();
    // The bet, the limit, the deal and a move all reach a client that has no table details to
    // apply them to.
    table.setBet(500'000);
    server.push(Message(Op::TableLimit).i8(4).text(""));
    table.deal();
    table.play(table.suggestion());
    settle();
    for (const char* button : {"findTable", "tablePanel", "back"})
        app.tap(button);
    app.runFor(3);
    EXPECT_EQ(app.dialog(), nullptr);

    // The withheld details are now sent by hand, and the client must catch up with everything that
    // happened before them.
    table.sendDetails(server.player());
    waitUntilInStep();
}

TEST_F(Seating, ChatShowsOverTheSpeakersSeat)
{
    Table& table = sitDown();
    dealShortGame();
    app.tap("openChat");
    app.runFor(0.5);
    app.type("chatBox", "Chào cả bàn");
    app.tap("send");
    EXPECT_EQ(waitForRequest(Op::Chat).text(), "Chào cả bàn");
    speak(server, *table.seats[1].player, "Chúc may mắn", loopback::kTableChat);
    speak(server, *table.seats[2].player, "Đánh nhanh lên nào", loopback::kTableChat);
    // The third speaker sends nothing but an emoticon's code.
    speak(server, *table.seats[3].player, EmoticonMap::getInstance()->getDistinctEmoticons().front()->code,
          loopback::kTableChat);
    settle();
    app.runFor(1);
    app.screenshot("table-balloons");

    app.tap("openChat");
    app.runFor(0.5);
    app.screenshot("table-chat");
    app.tap("phrases");
    app.screenshot("table-phrases");
    const std::string phrase = ServerEntities::getInstance()->chatPhrases()->texts.at(0);
    app.tap(phrase);
    // The 2 asks for the second chat request, since the typed message above was the first.
    EXPECT_EQ(waitForRequest(Op::Chat, 2).text(), phrase);
    app.runFor(0.5);
    // Seat 1 leads 3n 3r, seat 2 answers 4n 4r, seat 3 passes, and the own seat 0 taps Jb Jn. The
    // fourth move thus shows that cards can still be played by tapping after the chat.
    playShortGame(0, 4);
}

} // namespace
} // namespace tolvy

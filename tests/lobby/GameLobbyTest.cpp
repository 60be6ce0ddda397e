/*
 * Tests the game lobby against a loopback server: which channels the gold opens, joining, creating
 * and searching tables, pushed changes to the lists, chat, and recovery after a lost link. A test
 * enters through `enterRoom`, whose default of 20,000,000 gold leads to channel 3, which is why so
 * many tests look at the tables of room 3. It then acts on nodes by name and checks the screen as
 * well as the requests that the server has logged. Tables are the server's own objects, so
 * changing one is how a test causes a push.
 */
#include "core/content/EmoticonMap.h"
#include "core/util/Formats.h"
#include "core/util/Utf8.h"
#include "ids/Text.h"
#include "lobby/LobbyScenario.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/Wallet.h"
#include "network/entities/ServerEntities.h"
#include "platform/engine/input/EventDispatcher.h"
#include "scenes/lobby/GameLobbyScene.h"
#include "scenes/lobby/TableListLayer.h"
#include "server/Basics.h"
#include "ui/scene/TScene.h"

namespace tolvy {
namespace {

using loopback::Table;

class GameLobbyTest : public LobbyScenario {
protected:
    // The name under which the list shows the table's row. It is built from the id, so it stays
    // valid when the rows change places.
    static std::string rowOf(const Table& table) { return "table" + std::to_string(table.id); }

    // The index counts within the room and is not a table id. `at` throws when the room has too
    // few tables, which ends the test instead of reading past the list.
    Table& tableIn(int room, int index = 0) { return *server.tablesOf(room).at(index); }

    // Returns once the new lists are shown, so it does not suit a test that holds the answer back
    // or cuts the link.
    void switchTo(int channel)
    {
        app.tap(GameLobbyScene::getChannelName(channel));
        waitForLists();
    }

    // Sends the search without waiting for a result; the caller waits for the row, text or request
    // that it expects.
    void search(const std::string& text)
    {
        app.type("search", text);
        app.press(EditKey::Return);
    }
};

TEST_F(GameLobbyTest, TheGoldDecidesWhichChannelsAreOpen)
{
    enterRoom();
    // The amounts sit on both sides of each limit: 499,999 still belongs in channel 1, while
    // 500,000 opens channel 2 and closes channel 1. From 10,000,000 on two channels are open at
    // once, and a negative amount opens none.
    const struct {
        int64_t gold;
        std::set<int> open;
    } cases[] = {{-1, {}},
                 {0, {1}},
                 {499'999, {1}},
                 {500'000, {2}},
                 {9'999'999, {2}},
                 {10'000'000, {2, 3}},
                 {100'000'000, {3, 4}},
                 {INT64_MAX, {3, 4}}};
    for (const auto& each : cases) {
        // Gold and channel are set on the client directly, so the rule is tested without a
        // server's answer in between.
        Wallet::setGold(each.gold);
        for (int8_t channel = 1; channel <= 4; ++channel) {
            Global::getInstance()->getLocation()->room = channel;
            // The unary plus in the message prints the channel as a number; an `int8_t` would come
            // out as a character.
            EXPECT_EQ(GameLobbyScene::checkValidChannel(), each.open.contains(channel))
                << each.gold << " in " << +channel;
            // A dialog that a check has opened must not pile up under the next one.
            app.scene()->getDialogManager()->forceCloseAll();
        }
    }
}

TEST_F(GameLobbyTest, ChangesChannelAndIsRefusedWhereTheGoldDoesNotFit)
{
    enterRoom();
    EXPECT_TRUE(app.isVisible(rowOf(tableIn(3))));
    app.screenshot("room");

    // Channel 4 needs 100,000,000, and the player has 20,000,000.
    switchTo(4);
    EXPECT_FALSE(app.isVisible(rowOf(tableIn(3))));
    app.tap(rowOf(tableIn(4)));
    app.waitForDialog();
    EXPECT_TRUE(app.isVisible("cancel")) << "the shop is offered";
    app.screenshot("room-too-poor");
    closeNotice();

    // Here the player is too rich, as channel 1 closes at 500,000, so the notice has no second
    // button leading to the shop.
    switchTo(1);
    app.tap("createTable");
    app.waitForDialog();
    EXPECT_FALSE(app.isVisible("cancel")) << "more gold would not help";
    // Both refusals were made by the client: no request to join ever reached the server.
    EXPECT_THAT(server.received(Op::JoinTable), testing::IsEmpty());
}

// The gold is exactly 15,000,000. Three bets of 5,000,001 make 15,000,003 and are refused; three
// of 5,000,000 fit to the last coin, so the limit itself counts as enough.
TEST_F(GameLobbyTest, ASeatTakesThreeBets)
{
    enterRoom(15'000'000);
    Table& table = tableIn(3);
    table.setBet(5'000'001);
    settle();
    app.tap(rowOf(table));
    expectText(Text::JoinTableNeedsGold);
    closeNotice();

    table.setBet(5'000'000);
    settle();
    app.tap(rowOf(table));
    app.waitForScene(SceneId::Table);
    // Compares addresses, so it must be the very table that was tapped and not another with the
    // same bet.
    EXPECT_EQ(&server.table(), &table);
}

TEST_F(GameLobbyTest, SearchesTheListFirstAndThenTheServer)
{
    enterRoom();
    // This table is in the list already, so the client selects its row and sends nothing.
    search(std::to_string(tableIn(3, 6).id));
    app.runFor(0.5);
    EXPECT_TRUE(app.find("selectedTable")->isWithin(app.find(rowOf(tableIn(3, 6)))));
    EXPECT_THAT(server.received(Op::FindTable), testing::IsEmpty());

    // A table of another room is not in the list, so the server has to be asked, and its answer
    // adds the row.
    search(std::to_string(tableIn(2).id));
    app.waitFor(rowOf(tableIn(2)));
    search("9999");
    expectText(Text::TableNotFound);
    // With the box emptied, the search stops at the demand for a number.
    app.tap("clear");
    app.tap("search");
    app.press(EditKey::Return);
    expectText(Text::TableNumberRequired);
}

TEST_F(GameLobbyTest, ALobbyPushIsNoAnswerToASearch)
{
    // The answer to a search is held back while other changes to the lists are pushed. The client
    // has to apply those at once and still connect the late answer with the search.
    enterRoom();
    Table& changed = tableIn(3, 1);
    Table& elsewhere = tableIn(2);
    const auto searchWhilePushed = [&](int tableId, Op answer) {
        // The log keeps earlier searches, so the wait below has to be for one more than there were
        // before.
        const size_t searches = server.received(Op::FindTable).size();
        server.delay(answer, 1);
        search(std::to_string(tableId));
        // The pushes may start only after the request has arrived; otherwise they would come
        // before the search instead of between it and its answer.
        waitForRequest(Op::FindTable, searches + 1);
        changed.setBet(changed.setup.bet + 1'000);
        server.openTable({.bots = 1});
    };

    searchWhilePushed(9999, Op::FindTableFailed);
    expectText(Text::TableNotFound);
    // The push was not swallowed by the waiting search either: the row shows the raised bet.
    EXPECT_THAT(app.textOf(rowOf(changed)), HasSubstr(Formats::number(changed.setup.bet)));

    searchWhilePushed(elsewhere.id, Op::RoomTable);
    app.waitFor(rowOf(elsewhere));
    EXPECT_TRUE(app.find("selectedTable")->isWithin(app.find(rowOf(elsewhere))));
}

TEST_F(GameLobbyTest, TheListsFollowThePushes)
{
    enterRoom();
    Table& lonely = tableIn(3, 2);
    const std::string lonelyRow = rowOf(lonely);
    server.push(Message(Op::RoomTableStatus).i32(lonely.id).i8(2));
    settle();
    EXPECT_THAT(app.textOf(lonelyRow), HasSubstr(R::text(Text::TableStatusPlaying)));

    // A size of 0 empties the row but leaves its place in the list, which is measured before the
    // next table arrives to fill it.
    server.push(Message(Op::RoomTableSize).i32(lonely.id).i8(0));
    settle();
    const Rect place = app.find(lonelyRow)->getWorldBox();
    const Table& fresh = server.openTable({.bots = 1});
    app.waitFor(rowOf(fresh));
    EXPECT_EQ(app.find(rowOf(fresh))->getWorldBox(), place) << "an emptied row is used again";
    EXPECT_FALSE(app.isVisible(lonelyRow));

    // Takes the id of the first guest from the list last sent. `substr(1)` drops the byte in front
    // of the entries, and the rest is wrapped in a message again because the reader takes one.
    const int leaver =
        loopback::Reader(Message(Op::RoomVips, server.sent(Op::RoomVips).back().payload.substr(1))).i32();
    ASSERT_TRUE(app.isVisible("vip" + std::to_string(leaver)));
    // One push both brings guest 9000, seated at the fresh table, and removes the one whose id
    // stands last.
    server.push(Message(Op::RoomVipsChanged).i8(1).i32(9000).avatar({}).i64(5).i32(fresh.id).i32(leaver));
    app.waitFor("vip9000");
    EXPECT_FALSE(app.isVisible("vip" + std::to_string(leaver)));

    // Tapping a guest selects the table where that guest sits; a second tap takes the selection
    // back.
    app.tap("vip9000");
    EXPECT_TRUE(app.find("selectedTable")->isWithin(app.find(rowOf(fresh))));
    app.screenshot("room-vip-selected");
    app.tap("vip9000");
    EXPECT_FALSE(app.isVisible("selectedTable"));
}

TEST_F(GameLobbyTest, AFullTableShowsThatItIsInPlay)
{
    enterRoom();
    const Table& full = tableIn(3, 4);
    // The test rests on the server's initial tables, so it stops here if this one is not full.
    ASSERT_TRUE(full.isFull());
    app.waitUntil([&] { return app.textOf(rowOf(full)).find(R::text(Text::TableStatusPlaying)) != std::string::npos; },
                  30, "the full table in play");
    EXPECT_THAT(app.textOf(rowOf(tableIn(3))), HasSubstr(R::text(Text::TableStatusWaiting)));
    app.screenshot("room-in-play");
}

TEST_F(GameLobbyTest, TheListStillScrollsAfterARowEndedUnderTheFinger)
{
    enterRoom();
    const Vec2 point = app.find(rowOf(tableIn(3, 4)))->toWorld({50, 30});
    // The finger stays down while five new tables arrive, so the list changes in the middle of a
    // drag.
    EventDispatcher::touchBegan(0, point);
    EventDispatcher::touchMoved(0, point + Vec2(0, 40));
    for (int count = 0; count < 5; ++count)
        server.openTable({.bots = 1});
    settle();
    EventDispatcher::touchEnded(0, point + Vec2(0, 40));

    // A second drag must still move the list. If the first touch had left it stuck, the top row
    // would remain in view.
    app.dragAt(point, {0, 350});
    EXPECT_FALSE(app.isVisible(rowOf(tableIn(3))));
}

TEST_F(GameLobbyTest, CreatesTheTableThatWasChosen)
{
    enterRoom();
    settle();
    app.tap("createTable");
    app.waitForDialog();
    app.screenshot("room-create-table");
    app.tap("bet2");
    app.tap("seats3");
    app.tap(R::text(Text::ModeWinner));
    app.type("password", "kin");
    app.tap("confirm");
    app.waitForScene(SceneId::Table);

    const loopback::TableSetup& setup = server.table().setup;
    // The buttons count from one and the arrays from zero: `bet2` is `bets[1]`, and channel 3 is
    // `kChannels[2]`.
    EXPECT_EQ(setup.bet, loopback::kChannels[2].bets[1]);
    EXPECT_EQ(setup.size, 3);
    EXPECT_EQ(setup.mode, loopback::Mode::WinnerTakesAll);
    EXPECT_EQ(setup.password, "kin");
}

TEST_F(GameLobbyTest, ReachesANewTableThoughItsDialogWasClosedMeanwhile)
{
    enterRoom();
    // The delay leaves time to close the dialog before the answer comes, so the change of scene
    // cannot depend on the dialog being alive.
    server.delay(Op::JoinTable, 2);
    app.tap("createTable");
    app.waitForDialog();
    app.tap("confirm");
    app.dialog()->close(true);
    app.waitForScene(SceneId::Table);
    EXPECT_EQ(server.table().setup.bet, loopback::kChannels[2].bets[3]) << "the highest bet that the gold covers";
}

TEST_F(GameLobbyTest, ABetBeyond32BitsIsSentExactly)
{
    // Cut to 32 bits, this bet would arrive as 705,032,705. Three times the bet is just what the
    // player owns, so the next option, one coin higher, is out of reach and `kBet` is the one
    // proposed.
    constexpr int64_t kBet = 5'000'000'001;
    enterRoom(3 * kBet);
    // The client's own list is changed in place, which has to happen after the login has brought
    // it and before the dialog reads it.
    const_cast<TableBetOptions*>(ServerEntities::getInstance()->betOptions())->bets.at(3).amounts = {1, 2, kBet,
                                                                                                     kBet + 1};
    app.tap("createTable");
    app.waitForDialog();
    app.tap("confirm");
    EXPECT_EQ(waitForRequest(Op::CreateTable).i64(), kBet);
}

TEST_F(GameLobbyTest, CopesWithARoomOfZeroAndAShortListOfBets)
{
    server.answer(Op::JoinRoom, Message(Op::JoinRoom).i8(0));
    enterRoom();
    // Told that it is in room 0, the client chooses the channel that suits the gold and asks for
    // it.
    EXPECT_EQ(waitForRequest(Op::SwitchRoom).i8(), 3);
    // A list with a single amount is too short for the dialog, which then falls back on its
    // built-in bets.
    const_cast<TableBetOptions*>(ServerEntities::getInstance()->betOptions())->bets.at(2).amounts = {1};
    app.tap("createTable");
    app.waitForDialog();
    app.tap("confirm");
    EXPECT_EQ(waitForRequest(Op::CreateTable).i64(), 5'000'000) << "one of the built-in bets";
}

TEST_F(GameLobbyTest, ALockedTableAsksForItsPassword)
{
    enterRoom();
    const Table& locked = tableIn(3, 5);
    // On a wide screen the rows are taller and this one lies below the fold, so it is scrolled up first.
    app.drag("tables", {0, 200});
    app.runFor(1);
    // Stops after confirming, since a wrong password leads to a notice and the right one to the
    // table.
    const auto tryPassword = [&](const std::string& password) {
        app.tap(rowOf(locked));
        app.waitForDialog();
        app.type("password", password);
        app.tap("confirm");
    };
    tryPassword("0000");
    expectText(Text::WrongTablePassword);
    closeNotice();
    tryPassword(locked.setup.password);
    app.waitForScene(SceneId::Table);
}

TEST_F(GameLobbyTest, ChatsWithEmoticons)
{
    enterRoom();
    const std::string face = EmoticonMap::getInstance()->getAll().front().code;
    // The markup in the message has to appear as typed and must not be taken for formatting.
    loopback::speak(server, *server.accounts.find(1), "Chào <b>cả nhà</b> " + face, loopback::kLobbyChat);
    app.waitForText("Chào <b>cả nhà</b>");

    app.tap("openChat", {0.9f, 0.5f});
    app.tap("emoticons");
    app.screenshot("room-emoticons");
    app.tap(face);
    EXPECT_EQ(waitForRequest(Op::Chat).text(), face) << "with an empty line it goes at once";

    // An emoticon added to the line stops where typing stops: at 120 characters, whatever their bytes. "ệ" takes 3.
    ASSERT_EQ(face, ":))");
    // Eight characters, seven of three bytes and a space. Fifteen groups make 120 characters, or
    // 119 without the last space, in 329 bytes. One character is left, so of ":))" only ":" fits.
    const std::string group = "ệệệệệệệ ";
    std::string typed;
    for (int count = 0; count < 15; ++count)
        typed += group;
    // Removes a single byte, which is right only because the text ends in a space and not in "ệ".
    typed.pop_back();
    ASSERT_EQ(utf8StrLen(typed), 119);
    const std::string kept = typed + ":";
    const struct {
        std::string typed;
        std::string kept;
    } lines[] = {
        {"Chào", "Chào:))"},
        {std::string(118, 'a'), std::string(118, 'a') + ":)"},
        {std::string(120, 'a'), std::string(120, 'a')},
        {typed, kept},
    };
    // With 118 characters two more fit, and with 120 none. The order of the cases matters, because
    // the text of the last one stays in the box and is what `send` transmits below.
    for (const auto& [before, after] : lines) {
        app.type("chatBox", before);
        app.tap("emoticons");
        app.tap(face);
        EXPECT_EQ(app.textOf("chatBox"), after) << before;
    }
    app.tap("send");
    // The second chat request; the first was the lone emoticon above.
    EXPECT_EQ(waitForRequest(Op::Chat, 2).text(), kept);
    settle();
    app.screenshot("room-chat");
    app.tap("closeChat");
    EXPECT_TRUE(app.isVisible("openChat"));
}

TEST_F(GameLobbyTest, RepeatsARequestThatABrokenLinkLeftUnanswered)
{
    enterRoom();
    // The link breaks when the request arrives, so the client has to reconnect and ask again
    // without another tap.
    server.cutAt(Op::SwitchRoom);
    app.tap(GameLobbyScene::getChannelName(2));
    app.waitFor(rowOf(tableIn(2)));
    EXPECT_EQ(server.received(Op::NewConnection).size(), 1u);
    EXPECT_EQ(server.received(Op::SwitchRoom).size(), 3u);
}

TEST_F(GameLobbyTest, ShowsTheServersListsWhereAPushMayHaveBeenMissed)
{
    enterRoom();
    // This time the change of channel has gone through and the request for the lists is the one
    // that is lost.
    server.cutAt(Op::RoomTables);
    app.tap(GameLobbyScene::getChannelName(2));
    app.waitUntil([&] { return !server.received(Op::NewConnection).empty(); });
    waitUntilIdle();
    EXPECT_TRUE(app.isVisible(rowOf(tableIn(2))));
    EXPECT_FALSE(app.isVisible(rowOf(tableIn(3))));
    EXPECT_EQ(server.player().room, 2);

    // Away for long enough that the client drops what has queued, a new table with it.
    app.background();
    const Table& fresh = server.openTable({.room = 2, .bots = 1});
    // One more than the client will keep, so the queue overflows and the push about the fresh
    // table is lost with it.
    const int queued = settings()->getInt(Setting::LobbyMaxQueuedEvents) + 1;
    for (int push = 0; push < queued; ++push)
        server.push(Message(Op::RoomTableSize).i32(tableIn(2).id).i8(tableIn(2).count()));
    // Waits for more than `queued` events, since the push about the fresh table counts too. Coming
    // back earlier might find a queue still within the limit.
    app.waitUntil([&] { return static_cast<int>(NetworkHandlerDefault::getEvents().size()) > queued; });
    app.foreground();
    waitUntilIdle();
    // The client can know this table only from lists fetched anew after its return.
    EXPECT_GE(static_cast<GameLobbyScene*>(app.scene())->getTableList()->findTableById(fresh.id), 0);
}

} // namespace
} // namespace tolvy

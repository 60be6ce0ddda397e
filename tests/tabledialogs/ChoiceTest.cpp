/*
 * Drives the bet dialog and the table finder by taps against a loopback server that sends lists
 * made up here. A bet test logs in, pushes its lists and then opens the dialog, which takes its
 * room from the shared Global location. A finder test sets the server's answer before the dialog
 * asks for it. Choices come back through callbacks, into chosen or a local variable.
 */
#include "core/session/Global.h"
#include "dialogs/table/DialogFindTable.h"
#include "tabledialogs/TableDialogsScenario.h"

namespace tolvy {
namespace {

using testing::ElementsAre;

class BetChange : public TableDialogsScenario {
protected:
    void openIn(int8_t room, int64_t currentBet)
    {
        Global::getInstance()->getLocation()->room = room;
        Dialogs::changeTableMoney(currentBet, [this](int64_t bet) { chosen.push_back(bet); });
        app.waitForDialog();
    }

    void confirmAfterTapping(const std::vector<std::string>& options)
    {
        for (const std::string& option : options)
            app.tapAt(app.find(option)->toWorld({100, 40}));
        app.tap("confirm");
        app.waitForNoDialog();
    }

    void offer(const std::vector<std::vector<int64_t>>& lists)
    {
        waitForRequest(Op::Entities);
        Message entities = Message(Op::Entities).i8(1).i8(6).i8(++version).i8(std::ssize(lists));
        for (const auto& bets : lists) {
            entities.i8(std::ssize(bets));
            for (const int64_t bet : bets)
                entities.i64(bet);
        }
        server.push(entities);
        settle();
    }

    // Grows over the dialogs of a test, in the order of the answers; confirming without a valid
    // choice adds nothing.
    std::vector<int64_t> chosen;
    int version = 50;
};

// 600'000 gold covers 200'000 three times exactly, but not 200'001, which needs 600'003. Tripling
// INT64_MAX overflows, so a check that simply multiplies could let it through.
TEST_F(BetChange, OffersTheRoomsOtherBetsThatThePlayerCoversThreeTimes)
{
    logIn([](loopback::Account& player) { player.gold = 600'000; });
    offer({{1'000}, {10'000, 20'000, 60'000, 100'000, 200'000, 200'001, 500'000, 200'000'000, INT64_MAX}});
    openIn(2, 100'000);
    EXPECT_FALSE(app.isVisible("bet100000"));
    confirmAfterTapping({"bet200001", "bet" + std::to_string(INT64_MAX)});
    EXPECT_THAT(chosen, testing::IsEmpty());

    openIn(2, 100'000);
    app.tap("bet60000");
    app.screenshot("table-change-bet");
    confirmAfterTapping({"bet200000"});
    EXPECT_THAT(chosen, ElementsAre(200'000));
}

TEST_F(BetChange, ARoomWithoutAListOfItsOwnTakesTheLast)
{
    logIn();
    offer({{1'000}, {7'000}});
    for (const int8_t room : {-1, 0, 3}) {
        openIn(room, 1);
        confirmAfterTapping({"bet7000"});
    }
    // Without any list the client falls back on bets of its own, 2'000 among them.
    offer({});
    openIn(1, 1);
    confirmAfterTapping({"bet2000"});
    EXPECT_THAT(chosen, ElementsAre(7'000, 7'000, 7'000, 2'000));
}

using TableFinder = TableDialogsScenario;

Message tableList(int count)
{
    Message list = Message(Op::WaitingTables).i16(count);
    for (int id = 1; id <= count; ++id) {
        const int seats = 2 + id % 3;
        // The last field packs id % 5 into bits 0 to 2, the seats (2 to 4) into bits 3 to 5, and
        // flags into bits 6 and 9: id 7 gives 2 | 24 | 64 | 512 = 602.
        list.i32(id).i64(id * id * 2'000'000LL).i16(id % 5 | seats << 3 | id % 2 << 6 | id / 2 % 2 << 9);
    }
    return list;
}

TEST_F(TableFinder, ListsAllButTheOwnTableAndHandsOverTheOneThatIsTapped)
{
    logIn();
    int joined = 0;
    const auto find = [&](int tables) {
        server.answer(Op::WaitingTables, tableList(tables));
        Dialogs::findTable({1, 2}, [&](RoomTableData* table) { joined = table->tableId; });
        waitForIdleDialog();
    };
    find(1);
    EXPECT_TRUE(app.showsText(R::text(Text::EmptyList)));

    find(60);
    EXPECT_FALSE(app.isVisible("table1"));
    EXPECT_TRUE(app.isVisible("table2"));
    app.screenshot("table-finder");
    // A drag that starts on a row must not count as a tap on it, so joined stays 0.
    app.drag("table4", {0, 150});
    app.runFor(2);
    EXPECT_EQ(joined, 0);
    app.turnWheel("list", {0, 9999});
    app.runFor(1);
    app.tap("table60");
    app.waitForNoDialog();
    EXPECT_EQ(joined, 60);

    EXPECT_EQ(DialogFindTable::getSeats(2, 7).size(), 2u);
}

} // namespace
} // namespace tolvy

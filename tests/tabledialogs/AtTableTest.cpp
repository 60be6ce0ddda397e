/*
 * Checks the dialogs used at the card table: the bet, the invitation, the way to a locked table
 * and the result of a game. The tests at the table tap through the client and look at what the
 * server or a second client received. The result tests need no game, as they hand prepared cards
 * and amounts directly to the result dialog's code.
 */
#include "dialogs/table/DialogGameResult.h"
#include "game/logic/HandPicker.h"
#include "game/table/TableData.h"
#include "game/table/cards/TableCards.h"
#include "tabledialogs/TableDialogsScenario.h"

namespace tolvy {
namespace {

using AtTable = TableDialogsScenario;

TEST_F(AtTable, TheOwnerChangesTheBetAndInvitesSomeone)
{
    loopback::Table& table = sitDown({.bet = 1'000'000});
    app.tap("tablePanel");
    app.waitForDialog();
    app.tap("bet2000000");
    app.tap("confirm");
    app.waitUntil([&] { return table.setup.bet == 2'000'000; });
    app.waitForNoDialog();

    loopback::PlainClient& guest = companion();
    const loopback::Account& account = guest.signUp("khach");
    // Set before the tap on "invite", so that the dialog lists just this one account and its
    // button can be found by id.
    server.answer(Op::WaitingPlayers,
                  Message(Op::WaitingPlayers).i8(1).i32(account.id).text("Khách").i64(1).avatar({}));
    app.tap("invite");
    waitForIdleDialog();
    app.tap("invite" + std::to_string(account.id));
    loopback::Reader invitation = guest.await(Op::Invitation);
    invitation.i8();
    EXPECT_EQ(invitation.i32(), table.id);
    // The invitation must carry the bet as just changed, not the 1,000,000 at which the table was
    // opened.
    EXPECT_EQ(invitation.i64(), 2'000'000);
}

TEST_F(AtTable, TheFinderLeadsToALockedTable)
{
    sitDown({});
    loopback::Table& locked = server.openTable({.bots = 1, .password = "sen8"});
    app.tap(showInTheFinder(locked));
    app.waitFor("password");
    app.waitForDialog();
    app.type("password", "sen8");
    app.tap("confirm");
    app.waitUntil([&] { return server.player().table == &locked; });
}

TEST(ResultPenalties, AreNamedInAFixedOrder)
{
    // The longest hand has four pairs in a row and four nines, which together are named only as
    // six pairs; its first eight cards alone are named as four pairs in a row.
    const std::pair<const char*, const char*> cases[] = {
        {"3b 4b 5b", ""},
        {"2k 9b", "Thối 2"},
        {"3b 3n 4b 4n 5b 5n 2b 2k", "Thối 2, ba đôi thông"},
        {"7b 7n 7r 7k", "Thối tứ quý"},
        {"7b 7n 7r 7k 9b 9n 9r 9k", "Thối hai tứ quý"},
        {"3b 3n 4b 4n 5b 5n 6b 6n 9b 9n 9r 9k", "Thối sáu đôi"},
        {"3b 3n 4b 4n 5b 5n 6b 6n", "Thối bốn đôi thông"},
    };
    for (const auto& [cards, line] : cases) {
        Hand* hand = Hand::create(CardData::parseCards(cards));
        EXPECT_EQ(DialogGameResult::getThoiText(HandPicker::extractThoi(hand)), line) << cards;
    }
}

TEST_F(AtTable, TheResultListsThePlayersFromBestToWorstAfterTax)
{
    sitDown({});
    FinishGameData* result = FinishGameData::create();
    const auto add = [&](const std::string& name, int64_t change, const char* cards) {
        FinishGamePlayerData* player = result->players.emplace_back(FinishGamePlayerData::create());
        player->playerName = name;
        player->moneyChange = change;
        CardList held = CardData::parseCards(cards);
        // Only the row with -9,000,000 is below this mark, so it alone holds a card of number 99
        // beside its 5k.
        if (change < -5'000'000)
            held.push_back(make<CardData>(99, Suit{9}));
        player->cards = held;
    };
    // The rows are added out of order, so the order in the text has to come from the dialog.
    add("Cả Ván", -2'600'000, "3r 4r 6b 7n 8b 8k 9b 10n Jb Qn Kk Ab 2r");
    add("Thứ Năm", -9'000'000, "5k");
    add(kMarkupName, -100, "9k Qb");
    add("Người Thắng", 100, "");
    add("Nguyễn Hoàng Thị Minh Khai", -1'200'000, "Kb 3b 3n 4b 4n 5b 5n 2b 2k");
    Dialogs::gameResult(make<TableData>(), result);
    app.waitForDialog();
    app.screenshot("table-result-rows");

    // The winner's 100 shows as 94 after tax while the losses stay whole. The name with markup
    // appears as plain characters, and the player left with all thirteen cards gets "Cóng".
    EXPECT_THAT(app.textOf("results"),
                testing::ContainsRegex("^Người Thắng\\+94<text.*-100Nguyễn.*Thối 2, ba đôi thông-1.200.000"
                                       "Cả VánCóng-2.600.000Thứ Năm-9.000.000$"));
    const auto* row = static_cast<TableCards*>(DialogGameResult::createCards(CardData::parseCards("9b 2k"), false));
    // The 2 moves ahead of the 9 although it was given second, and the 9, which costs nothing, is
    // faded.
    EXPECT_EQ(row->getCards().at(0)->getValue()->getNumber(), 2);
    EXPECT_EQ(row->getCards().at(1)->getColor(), TableCard::kFaded);
}

} // namespace
} // namespace tolvy

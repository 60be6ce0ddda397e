/*
 * Plays a loopback server through plain clients and compares the messages they receive with the
 * server's own accounts, tables and records. Waiting in a client runs a callback that polls the
 * server and moves its clock on, so delays and countdowns pass without real waiting. Most tests
 * share a fixture with one signed-up person and a spare client. The last two build servers on a
 * database file and stop one before starting the next, to see what was kept.
 */
#include "server/MiniGames.h"
#include "server/PlainClient.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tolvy::loopback {
namespace {

constexpr const char* kPassword = "matkhau1";

class Loopback : public testing::Test {
protected:
    // Each step adds a tenth of a second to the server's clock, which sets how finely a test can
    // time a message.
    void step() { server.poll(server.now() + 0.1); }

    // Counts the gold held by the house, the accounts and the jackpots of every room. A transfer
    // between these leaves the sum as it was, so a difference means gold was made or lost.
    int64_t allGold()
    {
        int64_t gold = server.houseGold;
        for (const Account* account : server.accounts.all())
            gold += account->gold;
        for (int room = 1; room <= Server::kRooms; ++room) {
            for (const Table* table : server.tablesOf(room))
                gold += table->jackpot;
        }
        return gold;
    }

    /// Seats the person at position 0 and deals.
    Table& deal(const TableSetup& setup, const std::vector<std::string>& hands)
    {
        // Hands are listed by position, and an empty text leaves that hand to be filled. The
        // script must be set before the person joins, as joining leads to the deal. The deal has
        // reached the client when this returns.
        Table& table = server.openTable(setup);
        table.setDeal(hands, 0);
        client.join(table.id);
        client.await(Op::Deal);
        return table;
    }

    // Index is how many of that game's events the client says it has handled. The server decides
    // from it and the game number whether to replay the rest or send the whole table.
    void reconnect(int game, int index)
    {
        client.connect();
        client.send(Message(Op::Reconnect).text(me.login).text(kPassword));
        client.await(Op::Reconnect);
        client.send(Message(Op::Sync).i8(game).i16(index));
    }

    // Members are built in this order and destroyed in reverse: the clients need the server, and
    // signing up needs the client.
    Server server;
    PlainClient client{server, [this] { step(); }, PlainClient::Role::UnderTest};
    PlainClient other{server, [this] { step(); }};
    Account& me = client.signUp("lan", kPassword);
};

TEST(LoopbackRules, JudgesPlays)
{
    // The cases cover suit order within a rank, runs that may not hold a 2 or be shorter than
    // three, and runs of unequal length. Three pairs in a row beat one 2 but not two; four of a
    // kind beats two 2s but not an ace.
    const struct {
        const char* cards;
        const char* onTable;
        bool isLegal;
        // The price of a chop in bets: 2k costs two, and 2b with 2k costs three. It is zero for an
        // ordinary play and is checked only where the play is legal.
        int chop;
    } cases[] = {
        {"3k", "3r", true, 0},
        {"Ak", "2b", false, 0},
        {"Qb Kb Ab 2b", "", false, 0},
        {"3b 4b", "", false, 0},
        {"4b 5b 6b", "3b 4n 5n 6n", false, 0},
        {"3b 3n 4b 4n 5b 5n", "2k", true, 2},
        {"3b 3n 4b 4n 5b 5n", "2b 2n", false, 0},
        {"3b 3n 3r 3k", "2b 2k", true, 3},
        {"3b 3n 3r 3k", "Ak", false, 0},
        {"3b 3n 4b 4n 5b 5n 6b 6n", "Ab An Ar Ak", true, 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.cards) + " on " + each.onTable);
        EXPECT_EQ(beats(parseCards(each.cards), parseCards(each.onTable)), each.isLegal);
        if (each.isLegal)
            EXPECT_EQ(chopBets(parseCards(each.cards), parseCards(each.onTable)), each.chop);
    }
    // The first two bytes are the length, 8, which counts what follows but not itself. The count
    // of 4 stands just before the four card bytes.
    EXPECT_EQ(Message(Op::Discard).cards(parseCards("3b Kk An 2r")).frame(),
              std::string("\0\x08\x1c\xff\xff\x04\x0f\x36\x04\x09", 10));
}

TEST_F(Loopback, GameFollowsGameAndNoGoldIsLost)
{
    // Both figures are taken before the person joins, so that every bet, tax and jackpot share of
    // the five games falls between the two counts.
    const int64_t before = allGold();
    const int64_t house = server.houseGold;
    client.send(Op::AutoFindTable);
    client.await(Op::JoinTable);
    client.send(Op::TableInfo);
    Table& table = server.table();
    ASSERT_EQ(table.count(), 4);

    // The person's gold, worked out from the messages alone.
    int64_t gold = me.gold;
    // Gains lose 6 percent and losses are taken whole: 100'000 adds 94'000, while -100'000 takes
    // 100'000. The tax applies to each amount separately, so a chop and a result must not be
    // summed first.
    const auto gain = [&](int64_t amount) { gold += amount > 0 ? amount * 94 / 100 : amount; };
    // Only a finished game advances the count; the other messages just pass through the loop.
    for (int games = 0; games < 5;) {
        const Message message = client.next();
        Reader in(message);
        if (message.op == Op::Chop) {
            const int from = in.i8();
            const int to = in.i8();
            // The payer loses and the receiver gains. A chop between two others changes nothing
            // here.
            gain(from == 0 ? -in.i64() : to == 0 ? in.i64() : 0);
        } else if (message.op == Op::Finish) {
            in.i16();
            // The first result listed must be the person's own, since the gold read next is taken
            // as theirs.
            ASSERT_EQ(in.i8(), 0);
            gain(in.i64());
            // Checked after each game, so an error shows in the game that made it.
            EXPECT_EQ(gold, me.gold);
            ++games;
        } else if ((message.op == Op::Deal || message.op == Op::Discard) && table.isTurnOf(me)) {
            // The turn can reach the person at the deal or after any discard, and an empty
            // suggestion passes.
            client.play(table.suggestion());
        }
    }
    // No idle warning means that the person answered every turn in time.
    EXPECT_TRUE(server.sent(Op::Idle).empty());
    EXPECT_EQ(me.wins + me.losses, 5);
    EXPECT_GT(server.houseGold, house);
    EXPECT_EQ(allGold(), before);
}

TEST_F(Loopback, RefusesIllegalPlaysAndPaysForAChop)
{
    Table& table = deal({.size = 2, .bots = 1}, {"2k 3b 4n", "", "9b 9n 9r 9k"});
    const int64_t gold = me.gold;
    // In turn: a pass while leading, two cards that form no combination, and a card that is not in
    // the hand.
    for (const char* illegal : {"", "3b 4n", "9b"})
        client.play(parseCards(illegal));
    client.play(parseCards("2k"));
    // The first discard to arrive is 2k, so none of the three refused plays was announced.
    EXPECT_EQ(toText(client.await(Op::Discard).cards()), "2k");
    ASSERT_TRUE(table.play(parseCards("9b 9n 9r 9k")));
    Reader chop = client.await(Op::Chop);
    // Two position bytes are read as one number: 0 pays, 2 receives. The single bot of this
    // two-seat table sits at position 2.
    EXPECT_EQ(chop.i16(), 0x0002);
    // Two bets of 200'000, the price of 2k.
    EXPECT_EQ(chop.i64(), 400'000);
    EXPECT_EQ(me.gold, gold - 400'000);
}

TEST_F(Loopback, AnInstantWinTakesTheJackpot)
{
    // Read before the deal, because the game is won and paid as soon as the cards are out.
    const int64_t gold = me.gold;
    deal({.size = 2, .bots = 1}, {"2b 2n 2r 2k"});
    EXPECT_EQ(client.await(Op::InstantWin).i8(), 0);
    Reader win = client.await(Op::JackpotWin);
    EXPECT_EQ(win.i8(), 0);
    // Thirteen bets make 2'600'000, or 2'444'000 after tax. The jackpot is added as the message
    // gives it, with no tax taken here.
    EXPECT_EQ(me.gold, gold + 13 * 200'000 * 94 / 100 + win.i64());
}

// A script of plays needs every hand in play: the cards that fill a scripted deal never win it at once. Where the
// script's own cards win, the game still ends at the deal (`AnInstantWinTakesTheJackpot`).
TEST_F(Loopback, AScriptedDealWinsInstantlyOnlyWhereItsScriptSaysSo)
{
    Table& table = deal({.bots = 3}, {"3b 4b"});
    // The filling cards differ between deals, so many are made to give an unwanted winning hand
    // the chance to turn up.
    for (int game = 0; game < 400; ++game) {
        table.setDeal({"3b 4b"}, 0);
        table.deal();
    }
    EXPECT_EQ(server.sent(Op::InstantWin).size(), 0u);
}

TEST_F(Loopback, LeavingWaitsForTheEndAndIdlersAreRemoved)
{
    Table& table = deal({.bots = 2}, {});
    Account& watcher = other.signUp("minh");
    other.join(table.id);
    // The watcher came after the deal and has no part in this game.
    EXPECT_FALSE(table.isInGame(watcher));
    // The same request asks to leave and then takes it back, so the later removal is not due to
    // it.
    for (const Leave answer : {Leave::AfterThisGame, Leave::Withdrawn}) {
        client.send(Op::LeaveTable);
        EXPECT_EQ(client.await(Op::LeaveTable).i16(), static_cast<int>(answer));
    }
    // The person never plays: the warning comes first, and the seat is lost only once the game has
    // finished.
    client.await(Op::Idle);
    client.await(Op::Finish);
    EXPECT_EQ(client.await(Op::LeaveTable).i16(), static_cast<int>(Leave::Idle));
    EXPECT_EQ(other.await(Op::LeaveTable).i16(), static_cast<int>(Leave::Left));
    other.await(Op::Deal);
    EXPECT_TRUE(table.isInGame(watcher));
    // With the person gone, the table passes to the watcher, who is dealt into the next game.
    EXPECT_EQ(table.owner, table.positionOf(watcher));
}

TEST_F(Loopback, CatchesUpWithMissedEventsOnlyWhenTheCountIsSure)
{
    Table& table = deal({.bots = 3}, {"3b"});
    // The bots are held still, so that the person's discard is the only event after the deal.
    table.isPaused = true;
    server.cutAt(Op::Discard);
    // The server makes the play, but the link breaks at its announcement, so the client never
    // hears of it.
    client.play(parseCards("3b"));
    EXPECT_THROW(client.next(), PlainClient::LinkLost);

    // The announcement, the countdown and the deal have been handled.
    reconnect(table.gameNumber, 3);
    EXPECT_EQ(client.next().op, Op::StartSync);
    // With three events handled, the replay starts at the fourth, the lost discard.
    EXPECT_EQ(toText(Reader(client.next()).cards()), "3b");

    // A client that still names the game before may have missed the announcement; next, it may have missed the details.
    for (const int game : {table.gameNumber - 1, table.gameNumber}) {
        reconnect(game, 1);
        // Neither count can be relied on here, so the whole table is sent instead of a replay.
        EXPECT_EQ(client.next().op, Op::TableInfo);
        EXPECT_EQ(client.next().payload.substr(0, 5), std::string("\2\4\0\x0c\0", 5));
    }
}

TEST_F(Loopback, ALockedTableIsListedAndOpensToItsPassword)
{
    const Account& guest = other.signUp("minh");
    // The other client must be in the room before the table is made in order to be told of its new
    // row.
    other.enterRoom(3);
    client.enterRoom(3);
    client.send(Message(Op::CreateTable).i64(500'000).i8(1).i8(2).text("mo"));
    Reader row = other.await(Op::RoomTable);
    const int id = row.i32();
    EXPECT_EQ(row.i64(), 500'000);
    EXPECT_EQ(row.i16(), 0x0251);

    client.send(Message(Op::Invite).i32(guest.id));
    other.await(Op::Invitation);
    other.send(Message(Op::JoinTable).i32(id).text("sai"));
    // Being invited does not replace the password: a wrong one is still refused.
    EXPECT_EQ(other.await(Op::JoinTableFailed).i8(), 2);
    other.join(id, "mo");
    other.say("Chào", 2);
    EXPECT_EQ(client.await(Op::Chat).text(), "Chào");
}

TEST_F(Loopback, EachDelayHoldsItsOwnMessage)
{
    // The first delay is longer than the second, so the delays must be used in the order set, not
    // by length.
    for (const double seconds : {2.375, 0.5, 3.0})
        server.delay(Op::Ping, seconds);
    // One at a time, so that a held message is let go while the later delays still wait for theirs.
    std::vector<double> late;
    for (int asked = 0; asked < 3; ++asked) {
        const double sent = server.now();
        client.send(Op::Ping);
        client.await(Op::Ping);
        late.push_back(server.now() - sent);
    }
    // The margin allows for the steps of a tenth of a second in which the clock moves.
    EXPECT_THAT(late, testing::ElementsAre(testing::DoubleNear(2.375, 0.25), testing::DoubleNear(0.5, 0.25),
                                           testing::DoubleNear(3, 0.25)));
}

TEST(LoopbackAccounts, OutliveTheServerAndATakenPortIsAnError)
{
    const Options options{.database = Sandbox::root() + "/accounts.db"};
    // The first pass creates the device's account with its opening gold and leaves 7. The server
    // is destroyed at the end of the pass, and the second must find the 7 on the file.
    for (const int64_t expected : {20'000'000, 7}) {
        Server server(options);
        PlainClient client(
            server, [&] { server.poll(server.now() + 0.1); }, PlainClient::Role::UnderTest);
        client.send(Message(Op::Register).text("quickplay").text("").text("linux").i32(0).text("02:aa"));
        client.await(Op::Login);
        EXPECT_EQ(server.player().login, "dev#02:aa");
        EXPECT_EQ(std::exchange(server.player().gold, 7), expected);
        // An account made for a device still has a password, and a wrong one is refused.
        client.send(Message(Op::Login).text("dev#02:aa").text("guess"));
        client.await(Op::LoginFailed);

        EXPECT_THROW(Server({.gamePort = server.port()}), std::runtime_error);
        EXPECT_THROW(Server({.webPort = server.web.port()}), std::runtime_error);
        server.setListening(false);
        EXPECT_THROW(Server({.gamePort = server.port()}), std::runtime_error) << "a pause keeps the port";
        server.setListening(true);
    }
}

TEST(LoopbackRecords, WhatMoneyDependsOnOutlivesAStopOnTheFile)
{
    const Message card = Message(Op::CardTopUp).text("1234").text("4321").i8(0);
    const Message receipt = Message(Op::VerifyPurchase).text("").text("coins_200/A1").text("signed:coins_200/A1");
    const Message invitation = Message(Op::InviteFriends).i8(0).text("fb1").i8(1).text("fb2").text("Mai");
    // Each pays on a server that is then stopped, and is tried again, or collected, on one started on its file. The
    // answer comes with that change of gold and coins.
    const struct {
        const char* what;
        Message pay;
        Message again;
        Op answer;
        int64_t gold;
        int coins;
    } cases[] = {
        {"a gift code", Message(Op::ClaimGift).text("CHAOMUNG"), Message(Op::ClaimGift).text("CHAOMUNG"),
         Op::ClaimGiftFailed, 0, 0},
        {"a card", card, card, Op::CardTopUp, 0, 0},
        {"a receipt", receipt, receipt, Op::VerifyPurchase, 0, 0},
        {"an invitation", invitation, invitation, Op::InviteFriends, 0, 0},
        {"a coin game's run", Message(Op::FlipCoin).i8(1).i8(1).i8(1), Message(Op::FlipCoinInfo).i8(0),
         Op::FlipCoinInfo, 20'000, 0},
        // The stake and 88 hundredths of it; its match ends after the stop.
        {"an open bet", Message(Op::PlaceBet).i32(1).i8(Bookmaker::Over).i64(1'000'000).i16(-1).i16(-1),
         Message(Op::ClaimBet).i32(1), Op::ClaimBet, 1'880'000, 0},
        // The stake and 92 hundredths of it; its match ends before the stop.
        {"a bet to claim", Message(Op::PlaceBet).i32(2).i8(Bookmaker::Team1).i64(1'000'000).i16(-1).i16(-1),
         Message(Op::ClaimBet).i32(2), Op::ClaimBet, 1'920'000, 0},
    };

    const Options options{.database = Sandbox::root() + "/records.db"};
    {
        Server server(options);
        PlainClient client(
            server, [&] { server.poll(server.now() + 0.1); }, PlainClient::Role::UnderTest);
        client.signUp("lan", kPassword);
        // The coin is set to fall as called, so that the run is won and its prize left uncollected
        // when the server stops.
        server.state<CoinGame>().sides = {true};
        for (const auto& each : cases) {
            client.send(each.pay);
            client.await(each.pay.op);
        }
        // This match ends before the stop, so its outcome must be kept as well as the bet on it.
        server.state<Bookmaker>().finish(2, 0, 0);
        server.poll(server.now() + 0.1);
    }
    Server server(options);
    PlainClient client(
        server, [&] { server.poll(server.now() + 0.1); }, PlainClient::Role::UnderTest);
    client.send(Message(Op::Login).text("lan").text(kPassword));
    client.await(Op::Login);
    // The other match ends only on the second server, which must settle a bet it knows from the
    // file alone.
    server.state<Bookmaker>().finish(1, 3, 1);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A copy, so that the account's later changes do not move the starting figures.
        const Account before = server.player();
        client.send(each.again);
        // The ping is answered after the request, so its answer marks the end of what the request
        // brought, even when a refusal or a balance comes with it.
        client.send(Op::Ping);
        std::vector<Op> answers;
        while (answers.empty() || answers.back() != Op::Ping)
            answers.push_back(client.next().op);
        EXPECT_THAT(answers, testing::Contains(each.answer));
        EXPECT_EQ(server.player().gold - before.gold, each.gold);
        EXPECT_EQ(server.player().coins - before.coins, each.coins);
    }
}

} // namespace
} // namespace tolvy::loopback

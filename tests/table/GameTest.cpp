// Whole games, and what can happen in one.

#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "platform/engine/nodes/RadialProgress.h"
#include "table/TableScenario.h"

#include <fmt/format.h>

namespace tolvy {
namespace {

// The parameter is the number of seats. The player takes one and bots take the rest.
class WholeGames : public TableScenario, public testing::WithParamInterface<int> {};

TEST_P(WholeGames, TwoInARowLeaveEveryoneWithTheServersGold)
{
    Table& table = sitDown({.size = GetParam(), .bots = GetParam() - 1});
    // The count doubles as the number of Continue requests the server must have had by then: one
    // after the first game, two after the second.
    for (size_t played = 1; played <= 2; ++played) {
        playToTheEnd();
        table.isPaused = true;
        waitForResult();
        waitUntilInStep();
        app.tap("close");
        waitForRequest(Op::Continue, played);
    }
    EXPECT_TRUE(server.sent(Op::Idle).empty()) << "a turn ran out";
}

// The value itself ends the test's name, so the table of four runs as
// TableOf/WholeGames.TwoInARowLeaveEveryoneWithTheServersGold/4.
INSTANTIATE_TEST_SUITE_P(TableOf, WholeGames, testing::Values(2, 3, 4), testing::PrintToStringParamName());

class Game : public TableScenario {
protected:
    // Throws when no seat has that place, so that the test fails with a reason and callers can use
    // the reference without a check.
    TableSeat& seatIn(SeatPlace place) const
    {
        for (TableSeat* seat : game().getSeats()->getSeats()) {
            if (seat->getFormat()->place == place)
                return *seat;
        }
        throw std::runtime_error("no such seat shows");
    }

    // Takes the first match, depth first, whether it shows or not. The seat must hold a node of
    // that name, as the result is dereferenced unchecked.
    static Rect nameOf(const TableSeat& seat)
    {
        // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
        const auto find = [](const auto& self, const Node* node) -> const Node* {
            if (node->getName() == "playerName")
                return node;
            for (const Retained<Node>& child : node->getChildren()) {
                if (const Node* found = self(self, child.get()))
                    return found;
            }
            return nullptr;
        };
        return find(find, &seat)->getWorldBox();
    }

    /// Every node of that name that shows.
    static std::vector<Rect> boxesOf(const std::string& name)
    {
        std::vector<Rect> boxes;
        const auto walk = [&](const auto& self, Node* node) -> void {
            // A hidden node ends the walk here, so its children are left out even if they are
            // marked visible themselves.
            if (!node->isVisible())
                return;
            if (node->getName() == name)
                boxes.push_back(node->getWorldBox());
            for (const Retained<Node>& child : node->getChildren())
                self(self, child.get());
        };
        walk(walk, Director::getInstance()->getRunningScene());
        return boxes;
    }

    // Two opposite corners are enough, because both boxes are upright rectangles.
    static bool isOnScreen(const Rect& box)
    {
        const Rect screen({}, Director::getInstance()->getWinSize());
        return screen.contains(box.origin) && screen.contains(box.origin + Vec2(box.size.width, box.size.height));
    }

    /// Deals the short game and lets the player's first turn run out.
    Table& missTheFirstOwnTurn()
    {
        Table& table = sitDown();
        dealShortGame();
        playShortGame(0, 3);
        // The clock has to run for the turn to be missed. The table is returned still running, so
        // a test that wants it to stand still must pause it again.
        table.isPaused = false;
        waitForNotice(Text::IdleWarning);
        return table;
    }

    void waitForJackpot(int64_t amount)
    {
        // The display always has twelve digits, padded with zeros: 1000 reads 000000001000.
        const std::string digits = fmt::format("{:012}", amount);
        app.waitUntil([&] { return app.textOf("jackpot") == digits; }, 30, "a jackpot of " + digits);
    }
};

TEST_F(Game, AChopIsPaidAtOnceAndTheResultLater)
{
    Table& table = sitDown();
    table.isPaused = true;
    app.runFor(1);
    app.screenshot("table-countdown");
    table.setDeal(ShortGame::kHands, ShortGame::kLeader);
    app.tap("deal");
    waitForRequest(Op::Deal);
    settle();
    app.runFor(0.4);
    app.screenshot("table-deal");
    waitUntilInStep();
    // Centred on a narrower screen, the spread hand still leaves the own avatar and gold in sight.
    const TableSeat& mine = *game().getSeats()->getMySeat();
    for (const TableCard* card : mine.getCards()->getCards()) {
        EXPECT_FALSE(card->getWorldBox().intersects(app.find("gold")->getWorldBox()));
        EXPECT_FALSE(card->getWorldBox().intersects(mine.getAvatar()->getWorldBox()));
    }

    // The end is not included, so this stops just before the chop, and the next call, from kChop
    // to kChop + 1, makes that one move.
    playShortGame(0, ShortGame::kChop);
    select(parseCards(ShortGame::kMoves[ShortGame::kChop]));
    app.runFor(3);
    app.screenshot("table-own-turn");
    // Read right before the chop, so that the rise checked below comes from the chop and not from
    // the game's result.
    const int64_t before = server.player().gold;
    playShortGame(ShortGame::kChop, ShortGame::kChop + 1);
    EXPECT_GT(server.player().gold, before);
    app.runFor(0.8);
    app.screenshot("table-special-hand");
    const Rect banner = app.find("specialHand")->getWorldBox();
    EXPECT_FALSE(banner.intersects(nameOf(seatIn(SeatPlace::Top))));
    EXPECT_FALSE(banner.intersects(seatIn(SeatPlace::Top).getAvatar()->getWorldBox()));

    playShortGame(ShortGame::kChop + 1);
    app.runFor(2.5);
    app.screenshot("table-finish");
    const CardViews turnedUp = seatIn(SeatPlace::Left).getCards()->getCards();
    // Without this, a hand that failed to show would leave the loop below with nothing to check,
    // and the test would pass.
    ASSERT_EQ(turnedUp.size(), 13u);
    for (const TableCard* card : turnedUp)
        EXPECT_FALSE(card->getWorldBox().intersects(nameOf(*game().getSeats()->getMySeat())));
    waitForResult();
    app.screenshot("table-result");
    waitForJackpot(table.jackpot);
}

// Run at each screen shape: the marks of a finished game and the table's notices leave every name, mark and button
// in sight.
TEST_F(Game, TheResultAndTheNoticesCoverNoNameMarkOrButton)
{
    sitDown();
    dealShortGame();
    playShortGame();
    app.runFor(2.5);
    app.screenshot("table-result-marks");
    const std::vector<Rect> marks = boxesOf("lost");
    // One winner leaves three losers at a table of four. The count also makes sure that the checks
    // below have marks to compare.
    ASSERT_EQ(marks.size(), 3u);
    const std::vector<Rect> names = boxesOf("playerName");
    const Rect banner = app.find("winBanner")->getWorldBox();
    EXPECT_TRUE(isOnScreen(banner));
    for (const Rect& name : names)
        EXPECT_FALSE(banner.intersects(name));
    for (const Rect& mark : boxesOf("won")) {
        EXPECT_FALSE(banner.intersects(mark));
        EXPECT_TRUE(isOnScreen(mark));
    }
    for (const TableSeat* seat : game().getSeats()->getSeats()) {
        // The player's own seat yields an empty list, so only the opponents' cards are held
        // against the marks and names.
        for (const TableCard* card : seat->isMine() ? CardViews{} : seat->getCards()->getCards()) {
            for (const Rect& mark : marks)
                EXPECT_FALSE(card->getWorldBox().intersects(mark));
            for (const Rect& name : names)
                EXPECT_FALSE(card->getWorldBox().intersects(name));
        }
    }
    for (const Rect& mark : marks)
        EXPECT_TRUE(isOnScreen(mark));

    // Pushed straight from the server, so the notice appears without a turn having to run out.
    server.push(Message(Op::Idle));
    waitForNotice(Text::IdleWarning);
    app.runFor(0.5);
    app.screenshot("table-notice");
    const Rect notice = app.find("toast")->getWorldBox();
    for (const char* button : {"back", "tablePanel", "share", "openChat", "jackpot"})
        EXPECT_FALSE(notice.intersects(app.find(button)->getWorldBox())) << button;
    for (const std::string& covered : {"playerName", "won", "lost", "winBanner"}) {
        // A name that no longer shows gives no boxes and so passes. Only what is still in sight
        // can be covered.
        for (const Rect& box : boxesOf(covered))
            EXPECT_FALSE(notice.intersects(box)) << covered;
    }
}

TEST_F(Game, AnInstantWinPaysTheJackpotAfterItsShow)
{
    Table& table = sitDown();
    table.isPaused = true;
    const int64_t jackpot = table.jackpot;
    // The first hand gets all four twos, which wins on the deal, with no move made.
    table.setDeal({"2b 2n 2r 2k"});
    table.deal();
    settle();
    app.runFor(3);
    app.screenshot("table-instant-win");
    // The win is still being shown here, so the display must hold the amount from before the deal.
    EXPECT_EQ(app.textOf("jackpot"), fmt::format("{:012}", jackpot));

    loopback::Reader win = server.sent(Op::JackpotWin).at(0);
    // Skips the winner's position, which comes ahead of the amount.
    win.i8();
    app.waitForText(Formats::number(win.i64()));
    app.runFor(1.5);
    app.screenshot("table-jackpot");
    // The hands turned up round the table stay clear of one another and of the jackpot.
    const CardViews top = seatIn(SeatPlace::Top).getCards()->getCards();
    const CardViews right = seatIn(SeatPlace::Right).getCards()->getCards();
    // Both hands must be there in full, or the loops below would compare nothing.
    ASSERT_EQ(top.size(), 13u);
    ASSERT_EQ(right.size(), 13u);
    for (const TableCard* card : top) {
        EXPECT_FALSE(card->getWorldBox().intersects(app.find("jackpot")->getWorldBox()));
        for (const TableCard* other : right)
            EXPECT_FALSE(card->getWorldBox().intersects(other->getWorldBox()));
    }
    waitForResult();
    waitUntilInStep();
    waitForJackpot(table.jackpot);
}

TEST_F(Game, AnOpponentsInstantWinWithoutAnUpdateLeavesTheJackpotAlone)
{
    Table& table = sitDown();
    table.isPaused = true;
    const int64_t jackpot = table.jackpot;
    // The client gets no new amount from the server, so any change in the digits would be of its
    // own making.
    server.withhold(Op::Jackpot);
    // The third hand gets one card of each rank from 3 to ace, which makes an opponent the instant
    // winner.
    table.setDeal({"", "", "3b 4b 5n 6b 7r 8b 9k 10b Jn Qb Kr Ab"});
    table.deal();
    waitForResult();
    waitUntilInStep();
    // Leaves time for a late change to reach the display before it is read.
    app.runFor(6);
    EXPECT_EQ(app.textOf("jackpot"), fmt::format("{:012}", jackpot));
}

TEST_F(Game, ASecondInstantWinDropsTheJackpotWinHeldForTheFirst)
{
    sitDown().isPaused = true;
    // An amount that is easy to tell from the others on the screen.
    const int64_t held = 777'777;
    // The jackpot win waits behind the first instant win when the second arrives, and that one
    // must drop it.
    server.push(Message(Op::InstantWin).i8(1).i8(0));
    server.push(Message(Op::JackpotWin).i8(1).i64(held));
    server.push(Message(Op::InstantWin).i8(1).i8(0));
    settle();
    bool showsHeld = false;
    app.waitUntil(
        [&] {
            // Looked at on every poll and remembered, since the burst or the amount could come and
            // go before the wait ends.
            showsHeld |= app.isVisible("jackpotBurst") || app.showsText(Formats::number(held));
            return !game().isAnimating();
        },
        60, "both instant wins");
    waitForResult();
    EXPECT_FALSE(showsHeld);
}

TEST_F(Game, TheJackpotEndsOnTheRightDigits)
{
    sitDown().isPaused = true;
    // What is sent and what must show: a negative amount shows as 0, and one of thirteen digits
    // stops at twelve nines.
    const std::pair<int64_t, int64_t> cases[] = {{-5, 0}, {1'234'567'890'123, 999'999'999'999}, {1000, 1000}};
    for (const auto& [sent, shown] : cases) {
        // Each case first heads for another amount, and the one under test follows 0.3 seconds
        // later, so the digits must change course and still end right.
        server.push(Message(Op::Jackpot).i64(987'654'321));
        settle();
        app.runFor(0.3);
        server.push(Message(Op::Jackpot).i64(sent));
        settle();
        app.runFor(7);
        EXPECT_EQ(app.textOf("jackpot"), fmt::format("{:012}", shown));
    }
}

TEST_F(Game, AnObserverWatchesOneGameAndPlaysTheNext)
{
    Table& table = server.openTable({.bots = 3});
    launchAs(
        [&](loopback::Account& player) {
            // The order matters: the game is dealt and a move made before the player sits down,
            // which makes them an observer.
            table.deal();
            table.play(table.suggestion());
            table.isPaused = true;
            table.sit(player);
        },
        SceneId::Table);
    waitUntilInStep();
    EXPECT_TRUE(seatAt(0).isObserver());
    EXPECT_TRUE(app.isVisible("findTable"));
    app.runFor(1);
    app.screenshot("table-observing");
    // The observer has no turn, so the test makes the moves for whichever seat is active until the
    // game ends.
    while (table.status == Status::Playing) {
        move(table.suggestion());
        waitUntilInStep();
    }

    // The new deal includes the player, so the button for finding another table goes away.
    table.deal();
    waitUntilInStep();
    EXPECT_FALSE(app.isVisible("findTable"));
    playToTheEnd();
    waitUntilInStep();
}

TEST_F(Game, CardsAreSortedDraggedAndCheckedBeforeTheyAreSent)
{
    sitDown();
    dealShortGame();
    app.runFor(1);
    const auto dealt = ownCards();
    app.tap("sort");
    app.runFor(1);
    auto order = ownCards();
    EXPECT_NE(order, dealt);

    const Rect first = viewOf(order[0])->getWorldBox();
    // The distance between two neighbouring cards. A drag of three such steps carries the first
    // card to the fourth place.
    const Vec2 step = viewOf(order[1])->getWorldBox().origin - first.origin;
    app.dragAt(first.origin + Vec2(10, first.size.height / 2), step * 3);
    app.runFor(1);
    // Does the same to the expected order: the first four, a b c d, become b c d a, and the rest
    // stay.
    std::rotate(order.begin(), order.begin() + 1, order.begin() + 4);
    EXPECT_EQ(ownCards(), order);
    EXPECT_TRUE(selectedCards().empty());

    playShortGame(0, 3);
    // A single 3 is no valid answer at this point, so the client must refuse it itself and send
    // nothing to the server.
    tapCard(parseCards("3b")[0]);
    app.tap("discard");
    waitForNotice(Text::InvalidHand);
    EXPECT_TRUE(server.received(Op::Discard).empty());

    // A second tap on the same card takes it out of the selection again, so the jack starts from
    // an empty one.
    tapCard(parseCards("3b")[0]);
    tapCard(parseCards("Jn")[0]);
    EXPECT_EQ(toText(selectedCards()), "Jb Jn") << "one tap completes the answer";
}

TEST_F(Game, ATurnThatRunsOutWarnsThePlayerAndATouchAnswers)
{
    Table& table = missTheFirstOwnTurn();
    table.isPaused = true;
    waitUntilInStep();
    // Any touch will do as an answer. The client reports it with an Idle request, and the server
    // then clears its mark.
    tapCard(parseCards("3b")[0]);
    waitForRequest(Op::Idle);
    EXPECT_FALSE(table.seatOf(server.player()).isIdle);
}

// The server gives an idle player a short turn, and a touch that comes while the turn's event is being played out does
// not make it longer: the ring runs out when the server moves for the player.
TEST_F(Game, AnIdleTurnShowsWhatTheServerGivesThoughATouchAnswersOnItsWay)
{
    Table& table = sitDown();
    table.isPaused = true;
    // Marks the player idle on the server, and the push tells the client, so both agree without a
    // turn being missed first.
    table.seatOf(server.player()).isIdle = true;
    server.push(Message(Op::Idle));
    waitForNotice(Text::IdleWarning);
    // The second argument names the leader. Position 0 is the player, whose short turn therefore
    // comes right after the deal.
    table.setDeal(ShortGame::kHands, 0);
    table.deal();
    table.isPaused = false;
    settle();
    // The touch must come while the deal is still being played out. Once the button shows, the
    // case under test is over.
    ASSERT_FALSE(app.isVisible("discard")) << "the deal is over before the touch";
    app.tapAt(Director::getInstance()->getWinSize().center());
    waitForRequest(Op::Idle);
    app.waitFor("discard");
    const auto* ring = dynamic_cast<RadialProgress*>(app.find("turnRing"));
    ASSERT_TRUE(ring);
    app.waitUntil([&] { return !table.isTurnOf(server.player()); }, 30, "the server to move for the player");
    // A ring drawn for a full turn would have much left when the server moves, so it must be gone
    // or below one percent.
    EXPECT_TRUE(!ring->isShown() || ring->getPercentage() < 1) << ring->getPercentage() << "% of the ring is left";
}

// The tap that tells the server that the player is back also presses what it touched, so one missed turn costs no seat.
TEST_F(Game, APassAfterAMissedTurnAnswersAndPassesAndKeepsTheSeat)
{
    Table& table = missTheFirstOwnTurn();
    bool hasPassed = false;
    playToTheEnd([&] {
        // With no cards on the table there is nothing to pass on, so this waits for a turn that
        // has a play to beat, and acts just once.
        if (hasPassed || table.lastCards.empty())
            return;
        hasPassed = true;
        // Counted before the tap, so that the wait below is for the request this tap causes and
        // not for an earlier one.
        const size_t discards = server.received(Op::Discard).size();
        app.tap("pass");
        EXPECT_EQ(waitForRequest(Op::Discard, discards + 1).cards(), loopback::Cards{});
        // The one tap has caused both requests: the answer to the warning and the pass.
        EXPECT_EQ(server.received(Op::Idle).size(), 1u);
        app.waitUntil([&] { return !table.isTurnOf(server.player()); }, 5, "the pass");
    });
    ASSERT_TRUE(hasPassed);
    EXPECT_EQ(server.sent(Op::Idle).size(), 1u) << "no turn ran out again";
    // The seat is checked only once the next game is on its way, since a player can lose it
    // between games.
    app.waitUntil([&] { return table.status != Status::Finished; }, 30, "the next game");
    EXPECT_EQ(server.player().table, &table);
}

TEST_F(Game, TheTurnRingEmptiesAndFollowsTheServerAfterASync)
{
    server.pace.turn = 100;
    server.catchUp = loopback::CatchUp::WholeTable;
    sitDown();
    dealShortGame();
    // Looks the ring up afresh at each call, so no pointer is kept across the sync. The cast to a
    // reference throws if the node is of another type.
    const auto ring = [&] { return dynamic_cast<RadialProgress&>(*app.find("turnRing")).getPercentage(); };
    app.runFor(10);
    EXPECT_NEAR(ring(), 50, 5);

    server.cut();
    waitForRequest(Op::Sync);
    settle();
    app.runFor(1);
    // A ring that had run on from its old place would stand at about half or less, so a full one
    // shows that the sync set it anew.
    EXPECT_EQ(ring(), 100);
}

TEST_F(Game, AutomaticPlayFinishesAGame)
{
    AppSettings::getInstance()->set(Setting::AutoPlay, true);
    Table& table = sitDown({.size = 2, .bots = 1});
    app.waitUntil([&] { return table.status == Status::Finished; }, 180);
    // No turn ran out, and the server received plays, so it was the client that made the moves.
    EXPECT_TRUE(server.sent(Op::Idle).empty());
    EXPECT_FALSE(server.received(Op::Discard).empty());
}

TEST_F(Game, EventsAboutSeatsThatDoNotExistDoNotStopTheQueue)
{
    Table& table = sitDown({.size = 2, .bots = 1});
    table.isPaused = true;
    // A table of two has positions 0 and 1, so 1 exists, 9 lies past the end and -1 before the
    // start.
    for (const int position : {1, 9, -1}) {
        server.push(Message(Op::Discard).cards(parseCards("3b")));
        server.push(Message(Op::Chop).i8(position).i8(position).i64(1000));
        server.push(Message(Op::PlayerStatus).i8(position).i8(1));
        server.push(Message(Op::JackpotWin).i8(position).i64(1000));
        server.push(Message(Op::Deal).i8(position).cards({}).i8(0).i8(1));
        server.push(Message(Op::InstantWin).i8(position).i8(0));
    }
    server.push(Message(Op::Countdown).i8(1));
    table.deal();
    // Gives the queue time to work through all the pushed events. The full game played afterwards
    // shows that none of them blocked it.
    app.runFor(30);
    waitUntilInStep();
    playToTheEnd();
}

} // namespace
} // namespace tolvy

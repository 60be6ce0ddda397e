/*
 * Plays at a card table through the client's screen and compares what it shows with the loopback
 * server's table. Each side is written out as one line of text, and waitUntilInStep() waits until
 * the two lines are equal. A move is tapped on screen when it is the player's turn and is
 * otherwise made directly at the server's table. Helpers that read the client go through game(),
 * which throws unless the table scene is open, so a test has to sit down first.
 */
#include "table/TableScenario.h"

#include "core/session/Global.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "game/table/TableScene.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/NetworkManager.h"
#include "network/wire/BKEvent.h"

#include <fmt/format.h>

namespace tolvy {
namespace {

/// The part of a card that its neighbour leaves uncovered.
constexpr Vec2 kCardCorner{0.15f, 0.5f};
// Waited before the tapping starts, because tapCard() aims at the place where a card is at that
// moment.
constexpr double kCardsSettleSeconds = 0.6;
constexpr double kLongestWaitForTurn = 180;

// Converts by way of the written form, such as "9b", which both sides understand; one card goes
// in, so the first parsed card is the result.
loopback::Card asServerCard(const CardData* card)
{
    return parseCards(CardData::toString(card)).front();
}

loopback::Cards asServerCards(const CardList& cards)
{
    loopback::Cards result;
    for (const CardData* card : cards) {
        // A card that is still face down has no value.
        if (card)
            result.push_back(asServerCard(card));
    }
    // The client may arrange the hand in its own way. Sorting makes the text comparable with the
    // server's, and std::ranges::includes in select() needs sorted input.
    std::ranges::sort(result);
    return result;
}

} // namespace

GameTable& TableScenario::game() const
{
    // The scene is looked up on each call, so a change of scene ends in the exception below rather
    // than in a stale table.
    if (auto* scene = dynamic_cast<TableScene*>(app.scene()))
        return *scene->getTable();
    throw std::runtime_error("the client is not at a table");
}

TableSeat& TableScenario::seatAt(int position) const
{
    return *game().getSeats()->getSeat(static_cast<int8_t>(position));
}

MyCards& TableScenario::hand() const
{
    return *game().getSeats()->getMySeat()->getHand();
}

std::vector<loopback::Card> TableScenario::ownCards() const
{
    // Keeps the hand's order, unlike asServerCards(), which sorts.
    std::vector<loopback::Card> cards;
    std::ranges::transform(hand().getCardValues(), std::back_inserter(cards), asServerCard);
    return cards;
}

loopback::Cards TableScenario::selectedCards() const
{
    return asServerCards(hand().getSelection()->getSelectedHand()->getCards());
}

TableCard* TableScenario::viewOf(loopback::Card card) const
{
    return hand().getCard(CardData::parseCard(toText({card})));
}

Table& TableScenario::sitDownUnseen()
{
    Table& table = server.openTable({.bots = 3});
    table.isPaused = true;
    // The request for the details is answered with StartSync instead, which leaves the client
    // without a seat.
    server.answer(Op::TableInfo, Op::StartSync);
    launchAs([&](loopback::Account& player) { table.sit(player); }, SceneId::Table);
    waitForRequest(Op::TableInfo);
    // The seat is marked by hand because the details were withheld; without isLive,
    // waitUntilInStep() could never succeed.
    table.seatOf(server.player()).hasArrived = table.seatOf(server.player()).isLive = true;
    return table;
}

void TableScenario::dealShortGame()
{
    Table& table = server.table();
    // Paused first, so that the table cannot deal by itself before the fixed hands are set.
    table.isPaused = true;
    table.setDeal(ShortGame::kHands, ShortGame::kLeader);
    table.deal();
    waitUntilInStep();
}

void TableScenario::playShortGame(int first, int end)
{
    for (int index = first; index < end; ++index) {
        // An empty entry parses to no cards, which move() takes as a pass. The moves fit only this
        // deal and this order, so `first` must be the move at which the game stands.
        move(parseCards(ShortGame::kMoves[index]));
        waitUntilInStep();
    }
}

void TableScenario::tapCard(loopback::Card card)
{
    const TableCard* view = viewOf(card);
    // The view can be null when the card is not in the hand, and a hidden one cannot be tapped.
    if (!view || !view->isShown())
        throw std::runtime_error(toText({card}) + " is not showing in the own hand");
    const Size size = view->getContentSize();
    // On a card 100 wide and 140 high the tap lands at (15, 70), inside the strip that an
    // overlapping neighbour leaves free.
    app.tapAt(view->toWorld({size.width * kCardCorner.x, size.height * kCardCorner.y}));
}

void TableScenario::select(const loopback::Cards& cards)
{
    // A tap that does not fit the completed hand starts the selection anew, so it can take a second round.
    for (int round = 0; round < 2; ++round) {
        for (const loopback::Card card : cards) {
            // The selection is read anew for each card, since one tap can raise several; tapping a
            // card that is already up would lower it.
            if (std::ranges::count(selectedCards(), card) == 0)
                tapCard(card);
        }
    }
    // Extra cards are lowered only when all the wanted ones are up. If 9b was asked for and 9b 9n
    // are raised, 9n is tapped down again. `cards` must be sorted for this test.
    if (std::ranges::includes(selectedCards(), cards)) {
        for (const loopback::Card surplus : loopback::without(selectedCards(), cards))
            tapCard(surplus);
    }
}

void TableScenario::move(const loopback::Cards& cards)
{
    Table& table = server.table();
    if (!table.isTurnOf(server.player())) {
        if (!table.play(cards))
            throw std::logic_error("the server refuses " + toText(cards));
        return;
    }
    // Counted before the taps, so that the wait at the end is for this move's request and not an
    // earlier one.
    const size_t requests = server.received(Op::Discard).size();
    app.waitFor("discard");
    app.runFor(kCardsSettleSeconds);
    select(cards);
    // The selection need not equal `cards`, as completion may have changed it; it only has to beat
    // the cards on the table.
    if (!cards.empty() && !loopback::beats(selectedCards(), table.lastCards))
        throw std::runtime_error("tapping " + toText(cards) + " selects " + toText(selectedCards()));
    app.tap(cards.empty() ? "pass" : "discard");
    waitForRequest(Op::Discard, requests + 1);
}

void TableScenario::playToTheEnd(const std::function<void()>& onOwnTurn)
{
    Table& table = server.table();
    table.isPaused = false;
    app.waitUntil([&] { return table.status == Status::Playing; }, 30, "the deal");
    const auto isOver = [&] { return table.status != Status::Playing; };
    for (;;) {
        // A bot can end the game before the player's next turn, so both events end the wait and
        // the status is checked again afterwards.
        app.waitUntil([&] { return isOver() || table.isTurnOf(server.player()); }, kLongestWaitForTurn, "the own turn");
        if (isOver())
            return;
        // The callback and the taps need a client that already shows this turn.
        waitUntilInStep();
        if (onOwnTurn)
            onOwnTurn();
        move(table.suggestion());
    }
}

std::string TableScenario::clientsPicture() const
{
    const TableData* data = game().getData();
    // The server's line starts with "own gold", so this text never matches and the wait goes on
    // until the details are there.
    if (!data->isReady())
        return "no table";
    const TableSeats* seats = game().getSeats();
    std::string picture = fmt::format("own gold {}", Global::getInstance()->getPlayerInfo()->getGold());
    for (int position = 0; position < Table::kPositions; ++position) {
        TableSeat& seat = seatAt(position);
        if (seat.isEmpty() || !seat.isShown())
            continue;
        // A line may read "own gold 900; 0: gold 900, 13 cards, to play; 1: gold 500, 13 cards",
        // followed during a game by the hand and the cards to beat.
        picture += fmt::format("; {}: gold {}", position, seat.getPlayer()->golds);
        if (!seat.isPlaying())
            continue;
        picture += fmt::format(", {} cards{}{}", seat.getCards()->size(), seat.isPassed() ? ", passed" : "",
                               seats->isActive(&seat) ? ", to play" : "");
    }
    if (!data->isPlaying())
        return picture;
    const Hand* toBeat = data->getLastHand();
    return picture + fmt::format("; holds [{}]; to beat [{}]{}", toText(asServerCards(hand().getCardValues())),
                                 toBeat ? toText(asServerCards(toBeat->getCards())) : "",
                                 app.isVisible("discard") ? "; may play" : "");
}

// Must give the same text as clientsPicture(), character for character; a field added to one has
// to be added to the other, or no wait will end. A seat's index here is the client's position.
std::string TableScenario::serversPicture() const
{
    Table& table = server.table();
    const loopback::Account& player = server.player();
    const bool isPlaying = table.status == Status::Playing;
    std::string picture = fmt::format("own gold {}", player.gold);
    for (int position = 0; position < Table::kPositions; ++position) {
        const loopback::Seat& seat = table.seats[position];
        if (!seat.player)
            continue;
        picture += fmt::format("; {}: gold {}", position, seat.player->gold);
        if (!isPlaying || !seat.isDealt)
            continue;
        picture += fmt::format(", {} cards{}{}", seat.hand.size(), seat.hasPassed ? ", passed" : "",
                               position == table.active ? ", to play" : "");
    }
    if (!isPlaying)
        return picture;
    return picture + fmt::format("; holds [{}]; to beat [{}]{}", toText(table.seatOf(player).hand),
                                 toText(table.lastCards), table.isTurnOf(player) ? "; may play" : "");
}

void TableScenario::waitUntilInStep()
{
    try {
        app.waitUntil(
            [&] { return server.table().seatOf(server.player()).isLive && clientsPicture() == serversPicture(); });
    } catch (const std::runtime_error&) {
        // Both lines are taken anew for the message. If the client is no longer at the table,
        // game() throws here, and its message is the one reported.
        throw std::runtime_error("the client shows\n  " + clientsPicture() + "\nbut the server has\n  " +
                                 serversPicture());
    }
    // The picture takes the gold from the client's data, so the label on screen is checked
    // separately.
    EXPECT_EQ(app.textOf("gold"), Formats::number(server.player().gold));
}

void TableScenario::waitForNotice(Text id)
{
    // A line ends where a space was.
    const auto unspaced = [](std::string text) {
        // A text "one two three" broken after "two" may read "one twothree"; without spaces both
        // become "onetwothree".
        std::erase(text, ' ');
        return text;
    };
    const std::string wanted = unspaced(R::text(id));
    app.waitUntil([&] { return app.isVisible("toast") && unspaced(app.textOf("toast")) == wanted; }, 30,
                  "the notice \"" + R::text(id) + '"');
}

void TableScenario::awayWhile(const std::function<void()>& meanwhile)
{
    app.background();
    meanwhile();
    constexpr auto kMarker = static_cast<Op>(241);
    // Sent last, so once it is at the end of the client's queue, everything before it has arrived
    // as well.
    server.push(Message(kMarker));
    // Until everything sent meanwhile waits in the queue, or the link has broken on the way.
    app.waitUntil([] {
        const auto events = NetworkHandlerDefault::getEvents();
        // A broken link also ends the wait, because the marker could then never arrive.
        return !NetworkManager::getInstance()->isConnected() ||
               (!events.empty() && static_cast<uint8_t>(events.back()->getType()) == static_cast<uint8_t>(kMarker));
    });
    app.foreground();
}

void TableScenario::waitForResult()
{
    app.waitFor("results");
    app.waitForDialog();
}

} // namespace tolvy

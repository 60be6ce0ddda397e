// The game at a table. It ends with the first empty hand.

#include "server/Basics.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tolvy::loopback {
namespace {

constexpr int kFirstJackpotBets = 50;
constexpr int kGameNumbers = 128;
/// A play made as the client's ring runs out is still on its way.
constexpr double kGraceSeconds = 1;

} // namespace

bool Table::canStart() const
{
    return count() >= 2 && (std::ranges::any_of(seats, &Seat::hasArrived) || isPlayedByBots());
}

bool Table::isPlayedByBots() const
{
    // Positions without a player pass this test, so a full table of 2 bots qualifies although
    // positions 1 and 3 are empty.
    return isFull() && std::ranges::all_of(seats, [](const Seat& seat) { return !seat.player || seat.player->isBot; });
}

std::mt19937& Table::random()
{
    return isPlayedByBots() ? botsRandom_ : server_.random;
}

void Table::tick(double seconds)
{
    // One counter serves the countdown, the turn and the pause after a game. The paused check
    // comes first, so a paused table uses up no time.
    if (isPaused || (secondsLeft_ -= seconds) > 0)
        return;
    if (status == Status::Starting)
        return deal();
    if (status == Status::Playing)
        return turnRanOut();
    // This goes before canStart, so that a player who is about to be removed does not count
    // towards the two that a game needs.
    clearSeats();
    if (canStart())
        prepareGame();
    else if (status == Status::Finished)
        setStatus(Status::Waiting);
}

void Table::moveOn()
{
    if (status == Status::Finished && std::ranges::count_if(seats, &Seat::hasArrived) == 1)
        secondsLeft_ = 0;
}

void Table::prepareGame()
{
    setStatus(Status::Starting, server_.pace.countdown);
    for (Seat& seat : seats)
        seat.sharesCount = true;
    tellAll(Op::PrepareGame);
    tellAll(Message(Op::Countdown).i8(server_.pace.countdown));
}

void Table::setDeal(const std::vector<std::string>& hands, int leader)
{
    fixedHands_ = hands;
    fixedLeader_ = leader;
}

void Table::shuffle()
{
    // Taking the hands out of the field makes a script good for one deal; the next is random
    // again.
    std::vector<std::string> fixed = std::exchange(fixedHands_, {});
    const bool isScripted = !fixed.empty();
    fixed.resize(kPositions);
    Cards rest(kDeckSize);
    std::iota(rest.begin(), rest.end(), 0);
    for (const std::string& hand : fixed)
        rest = without(rest, parseCards(hand));

    // A scripted deal wins instantly only where its script says so: the cards that fill its hands never do.
    const auto isWonByChance = [&] {
        for (int position = 0; position < kPositions; ++position) {
            const Seat& seat = seats[position];
            if (seat.isDealt && winsInstantly(seat.hand) && !winsInstantly(parseCards(fixed[position])))
                return true;
        }
        return false;
    };
    do {
        // Filling the hands takes cards off the deck, so another attempt needs a fresh copy. A
        // hand with 3 scripted cards draws 10 more to reach 13.
        Cards deck = rest;
        std::ranges::shuffle(deck, random());
        for (int position = 0; position < kPositions; ++position) {
            Seat& seat = seats[position];
            seat.hasPassed = false;
            seat.isDealt = seat.player;
            if (!seat.isDealt)
                continue;
            for (seat.hand = parseCards(fixed[position]); seat.hand.size() < kHandSize; deck.pop_back())
                seat.hand.push_back(deck.back());
            // Other steps rely on this order: play searches the hand with std::ranges::includes,
            // turnRanOut takes the front card as the lowest, and deal compares hands from their
            // first cards.
            std::ranges::sort(seat.hand);
        }
    } while (isScripted && isWonByChance());
}

void Table::deal()
{
    // A deal that skips the countdown still announces the game first, because clients count their
    // events from that announcement.
    if (status != Status::Starting)
        prepareGame();
    shuffle();
    setStatus(Status::Playing);
    gameNumber = (gameNumber + 1) % kGameNumbers;
    lastCards.clear();
    lastPosition = kNobody;

    int dealtSeats = 0;
    int lowest = kNobody;
    for (int position = 0; position < kPositions; ++position) {
        if (!seats[position].isDealt)
            continue;
        // One bit for each dealt position: a table of 3 at positions 0, 2 and 3 gives 1 + 4 + 8 =
        // 13.
        dealtSeats |= 1 << position;
        // Sorted hands that share no card differ at their first card, so this finds the holder of
        // the lowest one: {4, 30, ...} comes before {5, 6, ...}.
        if (lowest == kNobody || seats[position].hand < seats[lowest].hand)
            lowest = position;
    }
    const int chosen = std::exchange(fixedLeader_, kNobody);
    // A scripted leader goes before the recorded winner, and the winner before the lowest card.
    // The turn is set before the messages because they carry active.
    giveTurn(chosen != kNobody ? chosen : winner != kNobody ? winner : lowest, server_.pace.deal);
    for (Seat& seat : seats)
        tell(seat, Message(Op::Deal).i8(active).cards(seat.hand).i8(gameNumber).i8(dealtSeats));

    // The hands have gone out by now, so the result follows them. If two hands qualify, the lower
    // position wins.
    for (int position = 0; position < kPositions; ++position) {
        if (winsInstantly(seats[position].hand))
            return finish(position, Op::InstantWin);
    }
}

void Table::giveTurn(int position, double extraSeconds)
{
    active = position;
    const Pace& pace = server_.pace;
    const Seat& seat = seats.at(position);
    // A bot waits 1.00 to 1.49 times pace.bot. At a table with people this draw comes from the
    // generator that also shuffles, so an extra one changes later deals.
    if (seat.player->isBot)
        secondsLeft_ = extraSeconds + pace.bot * (1 + static_cast<int>(random()() % 50) / 100.0);
    else
        secondsLeft_ = (seat.isIdle ? pace.idleTurn : pace.turn) + kGraceSeconds;
}

// A play names no seat on the wire, so the client has to arrive at the same answer.
int Table::nextTurn() const
{
    // The search ends because somebody is still in the round: after a play the active player,
    // after a pass the one at lastPosition.
    int position = active;
    do
        position = (position + 1) % kPositions;
    while (!seats[position].isDealt || seats[position].hasPassed);
    return position;
}

void Table::turnRanOut()
{
    Seat& seat = seats[active];
    if (seat.player->isBot) {
        play(suggestion());
        return;
    }
    // The mark stays until the player acts, so the event goes out once and later turns last
    // pace.idleTurn.
    if (!std::exchange(seat.isIdle, true))
        tell(seat, Op::Idle);
    // A pass is refused on a new lead, so the lowest card is played instead; otherwise the game
    // would stand still.
    play(lastCards.empty() ? Cards{seat.hand.front()} : Cards{});
}

bool Table::play(const Cards& cards)
{
    if (status != Status::Playing)
        return false;
    Seat& seat = seats[active];
    if (cards.empty() ? lastCards.empty() : !std::ranges::includes(seat.hand, cards) || !beats(cards, lastCards))
        return false;

    tellAll(Message(Op::Discard).cards(cards));
    seat.hasPassed = cards.empty();
    if (!cards.empty()) {
        // lastCards and lastPosition still describe the hand being beaten here, so they may change
        // only after the chop is settled.
        if (const int bets = chopBets(cards, lastCards)) {
            const int64_t amount = charge(lastPosition, bets);
            credit(active, amount);
            tellAll(Message(Op::Chop).i8(lastPosition).i8(active).i64(amount));
        }
        seat.hand = without(seat.hand, cards);
        lastCards = cards;
        lastPosition = active;
    }

    if (seat.hand.empty()) {
        finish(active, Op::Finish);
    } else if (const int next = nextTurn(); next != lastPosition) {
        giveTurn(next);
    } else {
        // The turn is back at the last to play. If 0 plays and then 2 and 3 pass, 0 leads anew
        // with no hand to beat.
        for (Seat& each : seats)
            each.hasPassed = false;
        lastCards.clear();
        lastPosition = kNobody;
        giveTurn(next, server_.pace.newLead);
    }
    return true;
}

int64_t Table::charge(int position, int64_t bets)
{
    int64_t& gold = seats[position].player->gold;
    // Nobody pays more than they own: 7 bets of 200,000 make 1,400,000, but a player with 300,000
    // pays 300,000. Callers must credit the returned amount, or gold would appear from nowhere.
    const int64_t amount = std::min(bets * setup.bet, std::max<int64_t>(gold, 0));
    gold -= amount;
    return amount;
}

// Half of the tax feeds the jackpot.
void Table::credit(int position, int64_t amount)
{
    // Remainders go to the tax and then to the house, so no gold is lost to rounding: a tax of 5
    // gives the jackpot 2 and the house 3.
    const int64_t net = amount * (100 - Server::kTaxPercent) / 100;
    const int64_t tax = amount - net;
    seats[position].player->gold += net;
    jackpot += tax / 2;
    server_.houseGold += tax - tax / 2;
}

void Table::finish(int position, Op kind)
{
    winner = position;
    std::array<int64_t, kPositions> changes{};
    for (int loser = 0; loser < kPositions; ++loser) {
        const Seat& seat = seats[loser];
        if (!seat.isDealt || loser == winner)
            continue;
        const int64_t stake = setup.mode == Mode::CountCards ? std::ssize(seat.hand) : 1;
        // With 7 cards left a loser owes 7 bets in CountCards mode and 1 otherwise; leftoverBets
        // adds to that only after a normal finish.
        changes[loser] = -charge(loser, stake + (kind == Op::Finish ? leftoverBets(seat.hand) : 0));
        changes[winner] -= changes[loser];
        ++seat.player->losses;
    }
    credit(winner, changes[winner]);
    ++seats[winner].player->wins;

    // The entries have to be counted before the loop below, which clears isDealt as it writes
    // them.
    Message result = Message(kind).i8(winner).i8(std::ranges::count_if(seats, &Seat::isDealt));
    for (int each = 0; each < kPositions; ++each) {
        if (std::exchange(seats[each].isDealt, false))
            result.i8(each).i64(changes[each]).cards(std::exchange(seats[each].hand, {}));
    }
    active = kNobody;
    // The status must leave Playing before clearSeats, since remove is for players outside a
    // running game. Clearing waits until the result is out and the winner has received any
    // jackpot.
    setStatus(Status::Finished, server_.pace.result + (kind == Op::InstantWin ? server_.pace.instantWin : 0));
    tellAll(result);
    if (kind == Op::InstantWin)
        payJackpot();
    tellAll(Message(Op::Jackpot).i64(jackpot));
    clearSeats();
    electOwner();
}

void Table::payJackpot()
{
    seats[winner].player->gold += jackpot;
    tellAll(Message(Op::JackpotWin).i8(winner).i64(jackpot));
    seedJackpot();
}

void Table::seedJackpot()
{
    jackpot = kFirstJackpotBets * setup.bet;
    server_.houseGold -= jackpot;
}

void Table::clearSeats()
{
    // The first matching reason counts, so an idle player without gold is removed as Idle. The
    // first two branches use player unchecked, so an empty seat must not keep those flags.
    for (const Seat& seat : seats) {
        if (seat.wantsToLeave)
            remove(*seat.player);
        else if (seat.isIdle)
            remove(*seat.player, Leave::Idle);
        else if (seat.player && !canAfford(*seat.player, setup.bet))
            remove(*seat.player, Leave::NoGold);
    }
}

namespace {

/// Sends a client that has lost its seat back to the room. It hears of a leave only once it has been told to listen.
void dismiss(const Request& in)
{
    if (in.op != Op::LeaveTable)
        in.reply(Op::StartSync);
    in.reply(Message(Op::LeaveTable).i8(Table::kNobody).i8(static_cast<int>(Leave::Left)));
}

/// A request that is ignored from a player without a seat.
void onSeated(Server& server, Op op, void (*handler)(Request&, Table&, Account&))
{
    server.on(op, [handler](Request& in) {
        if (Account& player = in.player(); player.table)
            handler(in, *player.table, player);
        else if (in.op == Op::TableInfo || in.op == Op::Sync || in.op == Op::LeaveTable)
            dismiss(in);
    });
}

} // namespace

void installPlay(Server& server)
{
    onSeated(server, Op::TableInfo, [](Request&, Table& table, Account& player) { table.sendDetails(player); });
    onSeated(server, Op::LeaveTable, [](Request&, Table& table, Account& player) { table.requestLeave(player); });
    onSeated(server, Op::Continue, [](Request&, Table& table, Account&) { table.moveOn(); });
    onSeated(server, Op::Idle, [](Request&, Table& table, Account& player) { table.seatOf(player).isIdle = false; });
    onSeated(server, Op::Sync, [](Request& in, Table& table, Account& player) {
        // Read into a variable first, because C++ leaves the order of evaluating arguments open
        // and the game comes first on the wire.
        const int game = in.i8();
        table.catchUp(player, game, in.i16());
    });
    onSeated(server, Op::Discard, [](Request& in, Table& table, Account& player) {
        table.seatOf(player).isIdle = false;
        if (table.isTurnOf(player))
            table.play(in.cards());
    });
    onSeated(server, Op::Deal, [](Request&, Table& table, Account& player) {
        if (table.owner == table.positionOf(player) && table.status != Status::Playing && table.count() >= 2)
            table.deal();
    });
    onSeated(server, Op::SetupTable, [](Request& in, Table& table, Account& player) {
        const int64_t bet = in.i64();
        if (table.owner == table.positionOf(player) && table.status != Status::Playing && bet >= 0 &&
            canAfford(player, bet))
            table.setBet(bet);
    });
}

} // namespace tolvy::loopback

// Who sits at a table, and what each of them is told. The game itself is in TableGame.cpp.

#include "server/Basics.h"

#include <algorithm>
#include <cmath>

namespace tolvy::loopback {
namespace {

// Sent to the client as numbers, so the order matters.
enum SeatState { kOwner, kPlayer, kObserver };

/// Chosen so that the first person finds the others on the seats that the client shows for that size.
std::vector<int> positionsFor(int size)
{
    return size == 2 ? std::vector{0, 2} : size == 3 ? std::vector{0, 2, 3} : std::vector{0, 1, 2, 3};
}

} // namespace

void Table::reopen(const TableSetup& fresh)
{
    // Comes first because addBot picks bots by the room and bet of the new setup.
    setup = fresh;
    status = Status::Waiting;
    winner = kNobody;
    isPaused = false;
    server_.houseGold += jackpot;
    seedJackpot();
    // A round in which no bot fits seats nobody, so there may be fewer bots than asked for.
    for (int bot = 0; bot < setup.bots; ++bot)
        addBot();
}

int Table::count() const
{
    return static_cast<int>(std::ranges::count_if(seats, [](const Seat& seat) { return seat.player != nullptr; }));
}

int Table::positionOf(const Account& player) const
{
    const auto seat = std::ranges::find(seats, &player, &Seat::player);
    return seat == seats.end() ? kNobody : static_cast<int>(seat - seats.begin());
}

void Table::sit(Account& player)
{
    std::vector<int> free = positionsFor(setup.size);
    std::erase_if(free, [&](int position) { return seats[position].player; });
    // People fill the seats from the front and bots from the back: at an empty table for three, a
    // person gets 0 and a bot 3. At a full table at() throws.
    const int position = free.at(player.isBot ? free.size() - 1 : 0);
    seats[position] = {.player = &player};
    player.table = this;
    player.room = setup.room;

    Message arrival(Op::JoinTable);
    describePlayer(arrival, position);
    for (Seat& seat : seats) {
        if (seat.player != &player)
            tell(seat, arrival);
    }
    electOwner();

    Message row(Op::RoomTable);
    // The first arrival sends the lobby the whole row; later ones change only the head count.
    sendLobby(count() == 1 ? describe(row) : Message(Op::RoomTableSize).i32(id).i8(count()));
    if (player.vipLevel > 0)
        sendLobby(describeVip(Message(Op::RoomVipsChanged).i8(1), player));
}

// Seats the first bot that is free, in this room and able to afford the bet. Null when there is
// none or the table is full.
Account* Table::addBot()
{
    for (Account* bot : server_.accounts.all()) {
        if (!isFull() && bot->isBot && !bot->table && bot->room == setup.room && canAfford(*bot, setup.bet)) {
            sit(*bot);
            return bot;
        }
    }
    return nullptr;
}

void Table::remove(Account& player, Leave reason)
{
    const int position = positionOf(player);
    // The reason is the leaver's own business: the others take a seat for empty only on a plain leave.
    tell(seats.at(position), Message(Op::LeaveTable).i8(position).i8(static_cast<int>(reason)));
    // Emptied only after the leaver was told, since tell needs the seat's player.
    seats[position] = {};
    player.table = nullptr;
    tellAll(Message(Op::LeaveTable).i8(position).i8(static_cast<int>(Leave::Left)));

    // Has to precede electOwner, which looks at the player in the owner's seat, and that seat is
    // now empty.
    if (position == owner)
        owner = kNobody;
    if (position == winner)
        winner = kNobody;
    electOwner();
    // A countdown is called off when the departure leaves too few conditions met for a start.
    if (status == Status::Starting && !canStart())
        setStatus(Status::Waiting);
    sendLobby(Message(Op::RoomTableSize).i32(id).i8(count()));
}

// Outside a game the player leaves at once. During one, each request flips the wish to leave
// afterwards, so a second request withdraws the first.
void Table::requestLeave(Account& player)
{
    if (!isInGame(player))
        return remove(player);
    Seat& seat = seatOf(player);
    seat.wantsToLeave = !seat.wantsToLeave;
    const Leave answer = seat.wantsToLeave ? Leave::AfterThisGame : Leave::Withdrawn;
    tell(seat, Message(Op::LeaveTable).i8(positionOf(player)).i8(static_cast<int>(answer)));
}

void Table::setBet(int64_t bet)
{
    setup.bet = bet;
    tellAll(Message(Op::BetChanged).i64(bet));
    Message row(Op::RoomTable);
    sendLobby(describe(row));
}

// A person takes the table over from a bot, but not during a game: the client takes the owner for a player in it.
void Table::electOwner()
{
    if (status == Status::Playing)
        return;
    const int before = owner;
    // The first person found replaces a bot, and later people do not replace that person. With
    // bots on 0 and 1 and a person on 2, the owner becomes 2.
    for (int position = 0; position < kPositions; ++position) {
        const Account* player = seats[position].player;
        if (player && (owner == kNobody || (seats[owner].player->isBot && !player->isBot)))
            owner = position;
    }
    // When the last player goes, remove has already cleared the owner, so nothing is announced.
    if (owner != before)
        tellAll(Message(Op::PlayerStatus).i8(owner).i8(kOwner));
}

void Table::setStatus(Status next, double seconds)
{
    status = next;
    secondsLeft_ = seconds;
    sendLobby(Message(Op::RoomTableStatus).i32(id).i8(static_cast<int>(status)));
}

// Events go to the journal even while the seat is not live, and catchUp sends them later. Before
// arrival they are dropped, because sendDetails will give the full state.
void Table::tell(Seat& seat, const Message& event)
{
    if (!seat.hasArrived)
        return;
    // A new game starts the journal afresh, and this event itself is not recorded. The number
    // noted lets catchUp recognise a count that belongs to the journal just cleared.
    if (event.op == Op::PrepareGame) {
        seat.journal.clear();
        seat.gameBeforeJournal = gameNumber;
    } else {
        seat.journal.push_back(event);
    }
    if (seat.isLive)
        server_.send(*seat.player, event);
}

void Table::tellAll(const Message& event)
{
    for (Seat& seat : seats)
        tell(seat, event);
}

// Reaches the people in this room who sit at no table.
void Table::sendLobby(const Message& message)
{
    for (const Account* player : server_.accounts.all()) {
        if (!player->isBot && player->room == setup.room && !player->table)
            server_.send(*player, message);
    }
}

void Table::sendDetails(Account& player)
{
    Seat& seat = seatOf(player);
    seat.hasArrived = seat.isLive = seat.sharesCount = true;
    seat.isIdle = false;
    // The two messages below hold everything up to now, so events are counted anew from here.
    seat.journal.clear();
    seat.gameBeforeJournal.reset();
    server_.send(player, info());
    server_.send(player, state(seat));
}

void Table::catchUp(Account& player, int game, int index)
{
    Seat& seat = seatOf(player);
    // The index is that of the next event the client expects. With 5 in the journal, index 4 means
    // 3 handled, and the last two are sent; index 6 means nothing was missed.
    const int handled = index - 1;
    // The count fits the journal if no game was prepared since the details were sent, or if the
    // client is already in the current game and that is not the one noted at the clearing.
    const bool countsFromJournal = !seat.gameBeforeJournal || (game == gameNumber && game != seat.gameBeforeJournal);
    if (server_.catchUp == CatchUp::WholeTable || !seat.hasArrived || !seat.sharesCount || !countsFromJournal ||
        handled < 0 || handled > std::ssize(seat.journal)) {
        sendDetails(player);
        // Must follow sendDetails, which sets it to true. While it is false, further calls send
        // the whole table again.
        seat.sharesCount = false;
        return;
    }
    seat.isLive = true;
    server_.send(player, Op::StartSync);
    for (size_t missed = handled; missed < seat.journal.size(); ++missed)
        server_.send(player, seat.journal[missed]);
}

Message& Table::describe(Message& message) const
{
    // Packs the count into bits 0 to 2, the size into 3 to 5, the password flag into 6, the status
    // into 7 and 8, and the mode from 9 up. Three players of four, no password, status value 1 and
    // mode 0 make 3 + 32 + 128 = 163.
    const int bits = count() | setup.size << 3 | !setup.password.empty() << 6 | static_cast<int>(status) << 7 |
                     static_cast<int>(setup.mode) << 9;
    return message.i32(id).i64(setup.bet).i16(bits);
}

Message& Table::describePlayer(Message& message, int position) const
{
    const Account& player = *seats[position].player;
    // Someone who was not dealt into the running game is shown as an observer, even the owner. The
    // seat must be occupied.
    const bool watches = status == Status::Playing && !seats[position].isDealt;
    message.i32(player.id)
        .text(player.name)
        .i8(position)
        .i8(watches             ? kObserver
            : position == owner ? kOwner
                                : kPlayer);
    return message.i64(player.gold).avatar(player.avatar).i8(player.vipLevel);
}

Message Table::info() const
{
    Message message(Op::TableInfo);
    message.i32(id).i64(setup.bet).i8(setup.size).i8(static_cast<int>(setup.mode)).i64(jackpot).i8(count());
    for (int position = 0; position < kPositions; ++position) {
        if (seats[position].player)
            describePlayer(message, position);
    }
    return message.i8(gameNumber).i8(Server::kTaxPercent);
}

// The length depends on the status: a countdown adds its seconds, and a running game adds hands
// and turn.
Message Table::state(const Seat& seat) const
{
    Message message = Message(Op::TableSync).i8(static_cast<int>(status));
    if (status == Status::Starting)
        message.i8(std::lround(secondsLeft_));
    if (status != Status::Playing)
        return message;

    message.i8(std::ranges::count_if(seats, &Seat::isDealt));
    for (int position = 0; position < kPositions; ++position) {
        // Of the other hands only the size is told; the cards sent below are this seat's own.
        if (seats[position].isDealt)
            message.i8(position).i8(std::ssize(seats[position].hand)).i8(seats[position].hasPassed);
    }
    const int turn = server_.pace.turn;
    // A bot's turn is shown at full length. A person's remaining time is kept between 1 and the
    // turn's length, so 0.4 seconds go out as 1.
    const int seconds = seats[active].player->isBot ? turn : std::clamp(static_cast<int>(secondsLeft_), 1, turn);
    message.cards(seat.hand).i8(seat.wantsToLeave).i8(active).i8(seconds).i8(lastPosition);
    return lastPosition == kNobody ? message : message.cards(lastCards);
}

} // namespace tolvy::loopback

// The four rooms: their lists, the ways to a seat, invitations and public chat.

#include "server/Basics.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

// The values go out as numbers, so their order is part of the protocol: Full is 0 and
// TooPoorForBet 6.
enum class JoinFailure { Full, TooPoorForRoom, WrongPassword, Gone, AlreadyPlaying, TooRichForRoom, TooPoorForBet };
// Numbered apart from JoinFailure: TooPoorForBet is 0 here.
enum class CreateFailure { TooPoorForBet, TooPoorForRoom, TooRichForRoom, Other };

constexpr size_t kListLength = 12;
constexpr double kBotAcceptsSeconds = 1.5;
/// Quick play avoids a table at which one bad game could cost most of the player's gold.
constexpr int kComfortableBets = 25;

// Finds the highest room whose minimum the player's gold reaches, going from the top down. Room 1
// is the floor whatever its minimum, so room - 1 is a valid index into kChannels.
int roomFor(const Account& player)
{
    int room = Server::kRooms;
    while (room > 1 && player.gold < kChannels[room - 1].minGold)
        --room;
    return room;
}

/// From the third room on, a player may also go one room down.
bool isTooRich(const Account& player, int room)
{
    // Someone whose gold suits room 4 may enter 3 and 4, but someone suited to room 2 may not
    // enter 1. Room 0, which LeaveRoom sets, is always too low.
    const int own = roomFor(player);
    return room < (own >= 3 ? own - 1 : own);
}

bool isOpen(const Table& table)
{
    return !table.isFull() && table.setup.password.empty();
}

Message tableList(Op op, const std::vector<Table*>& tables)
{
    Message message = Message(op).i16(std::ssize(tables));
    for (const Table* table : tables)
        table->describe(message);
    return message;
}

template <class Filter>
std::vector<Account*> richest(Server& server, Filter isListed)
{
    std::vector<Account*> players = server.accounts.all();
    std::erase_if(players, [&](const Account* player) { return !isListed(*player); });
    // The pair puts people before bots, and only then does gold decide.
    std::ranges::stable_sort(players, std::greater{}, [](const Account* a) { return std::pair(!a->isBot, a->gold); });
    // Without min, resize would fill up a short list with null pointers.
    players.resize(std::min(players.size(), kListLength));
    return players;
}

void sendTables(Request& in)
{
    in.reply(tableList(Op::RoomTables, in.server.tablesOf(in.player().room)));
}

void sendVips(Request& in)
{
    const auto vips = richest(in.server, [&](const Account& each) {
        return each.table && each.room == in.player().room && each.vipLevel > 0;
    });
    Message message = Message(Op::RoomVips).i8(std::ssize(vips));
    for (const Account* vip : vips)
        describeVip(message, *vip);
    in.reply(message);
}

/// Enters the room that was asked for, or else the one that suits the player's gold.
void enterRoom(Request& in)
{
    Account& player = in.player();
    // The byte is read in any case, but a player at a table keeps the room. A number outside 1 to
    // kRooms, such as 0, asks for the suitable room.
    if (const int room = in.i8(); !player.table)
        player.room = room >= 1 && room <= Server::kRooms ? room : roomFor(player);
    in.reply(Message(in.op).i8(player.room));
    // PlainClient::enterRoom waits for the VIP list, so that has to go out last.
    if (in.op == Op::SwitchRoom) {
        sendTables(in);
        sendVips(in);
    }
}

// Moves the player to the table and confirms it. One who already sits there only gets the
// confirmation, so a repeated request changes nothing.
void seat(Request& in, Table& table)
{
    Account& player = in.player();
    if (player.table != &table) {
        if (Table* old = player.table) {
            // Told that it has left, the client would go to the room instead of the new table.
            old->seatOf(player).isLive = false;
            old->remove(player);
        }
        table.sit(player);
    }
    in.reply(Message(Op::JoinTable).i8(table.setup.room).i32(table.id));
}

// Gives the first reason against sitting down, or nothing if the player may. The order of the
// checks decides which reason the client hears when several apply.
std::optional<JoinFailure> refusal(Account& player, const Table* table, const std::string& password)
{
    // Comes first because the checks below use the table. One with nobody at it counts as gone.
    if (!table || table->count() == 0)
        return JoinFailure::Gone;
    // Ahead of the other checks, so someone already seated is let back in though the table is full
    // or their gold has shrunk.
    if (player.table == table)
        return std::nullopt;
    if (player.table && player.table->isInGame(player))
        return JoinFailure::AlreadyPlaying;
    if (table->setup.room > roomFor(player))
        return JoinFailure::TooPoorForRoom;
    if (isTooRich(player, table->setup.room))
        return JoinFailure::TooRichForRoom;
    if (!canAfford(player, table->setup.bet))
        return JoinFailure::TooPoorForBet;
    if (table->isFull())
        return JoinFailure::Full;
    if (!table->setup.password.empty() && password != table->setup.password)
        return JoinFailure::WrongPassword;
    return std::nullopt;
}

void refuse(const Request& in, Op op, auto failure)
{
    in.reply(Message(op).i8(static_cast<int>(failure)).text(""));
}

void joinTable(Request& in)
{
    Table* table = in.server.findTable(in.i32());
    if (const auto failure = refusal(in.player(), table, in.text()))
        return refuse(in, Op::JoinTableFailed, *failure);
    seat(in, *table);
}

// Turns the exception into null, so that callers can answer with a refusal.
Table* tryToOpen(Server& server, const TableSetup& setup)
{
    try {
        return &server.openTable(setup);
    } catch (const std::length_error&) {
        return nullptr;
    }
}

void createTable(Request& in)
{
    Account& player = in.player();
    // The fields have to be read in wire order: bet, mode, size, password.
    TableSetup setup{.room = player.room, .bet = in.i64()};
    setup.mode = in.i8() ? Mode::WinnerTakesAll : Mode::CountCards;
    setup.size = in.i8();
    setup.password = in.text();

    // A request repeated after a broken link finds its table already made.
    if (player.table)
        return seat(in, *player.table);
    if (setup.room > roomFor(player))
        return refuse(in, Op::CreateTableFailed, CreateFailure::TooPoorForRoom);
    if (isTooRich(player, setup.room))
        return refuse(in, Op::CreateTableFailed, CreateFailure::TooRichForRoom);
    if (!canAfford(player, setup.bet))
        return refuse(in, Op::CreateTableFailed, CreateFailure::TooPoorForBet);
    // Unsound values never reach openTable, and end in Other like a table that could not be
    // opened.
    const bool isSound = setup.bet >= 0 && setup.size >= 2 && setup.size <= Table::kPositions;
    if (Table* table = isSound ? tryToOpen(in.server, setup) : nullptr)
        return seat(in, *table);
    refuse(in, Op::CreateTableFailed, CreateFailure::Other);
}

/// Prefers the company of people, then a full game, to a new table of bots.
Table* findQuickSeat(Server& server, const Account& player)
{
    if (player.table)
        return player.table;
    // This table goes before the search, and neither gold nor room is looked at.
    if (server.quickPlayTable && !server.quickPlayTable->isFull())
        return server.quickPlayTable;
    // With room 0 isTooRich is true, so the suitable room is taken and the index below can't
    // become -1.
    const bool mayStay = player.room <= roomFor(player) && !isTooRich(player, player.room);
    const int room = mayStay ? player.room : roomFor(player);
    const int64_t lowestBet = kChannels[room - 1].bets.front();
    if (!canAfford(player, lowestBet))
        return nullptr;

    std::vector<Table*> tables = server.tablesOf(room);
    std::erase_if(tables, [&](const Table* table) {
        // With 1,000,000 gold, bets up to 40,000 pass. The room's lowest bet passes too, or
        // players with little gold would find no table.
        return !isOpen(*table) || table->setup.bet > std::max(lowestBet, player.gold / kComfortableBets);
    });
    if (tables.empty())
        return tryToOpen(server, {.room = room, .bet = lowestBet, .bots = 3});
    return std::ranges::max(tables, {}, [](const Table* table) {
        // The first part of the pair decides first: a table where somebody has arrived beats a
        // fuller one where nobody has.
        return std::pair(std::ranges::any_of(table->seats, &Seat::hasArrived), table->count());
    });
}

void quickPlay(Request& in)
{
    if (Table* table = findQuickSeat(in.server, in.player()))
        return seat(in, *table);
    refuse(in, Op::JoinTableFailed, JoinFailure::TooPoorForBet);
}

void findTable(Request& in)
{
    const Table* table = in.server.findTable(in.i32());
    Message row(Op::RoomTable);
    // A table with nobody at it is reported as not found, in line with refusal().
    in.reply(table && table->count() > 0 ? table->describe(row) : Message(Op::FindTableFailed));
}

void sendWaitingTables(Request& in)
{
    std::vector<Table*> tables = in.server.tablesOf(in.player().room);
    // Tables with a password stay in this list, while quick play leaves them out.
    std::erase_if(tables, [&](const Table* table) { return table->isFull() || table == in.player().table; });
    in.reply(tableList(Op::WaitingTables, tables));
}

void sendWaitingPlayers(Request& in)
{
    const auto players = richest(in.server, [&](const Account& each) {
        return !each.table && each.room == in.player().room && in.server.isOnline(each);
    });
    Message message = Message(Op::WaitingPlayers).i8(std::ssize(players));
    for (const Account* player : players)
        message.i32(player->id).text(player->name).i64(player->gold).avatar(player->avatar);
    in.reply(message);
}

void invite(Request& in)
{
    Account* guest = in.server.accounts.find(in.i32());
    Table* table = in.player().table;
    if (!guest || guest->table || !table)
        return;
    if (guest->isBot) {
        return in.server.after(kBotAcceptsSeconds, [=] {
            // Asked again because the guest, the seats or the gold may have changed in the
            // meantime.
            if (!guest->table && !table->isFull() && canAfford(*guest, table->setup.bet))
                table->sit(*guest);
        });
    }
    const TableSetup& setup = table->setup;
    Message message = Message(Op::Invitation).i8(setup.room).i32(table->id).i64(setup.bet);
    // The last byte says whether a password is needed, without giving it away.
    in.server.send(*guest, message.i8(static_cast<int>(setup.mode)).text(in.player().name).i8(!setup.password.empty()));
}

} // namespace

void speak(Server& server, const Account& speaker, const std::string& text, int kind)
{
    const Message line = Message(Op::Chat).text(text).i32(speaker.id).text(speaker.name).i8(kind);
    for (const Account* listener : server.accounts.all()) {
        // Table chat goes to the speaker's table, speaker included; other kinds go to everyone who
        // isn't at a table, in whatever room. Without the first test a speaker with no table would
        // match all listeners with none.
        if (kind == kTableChat ? listener->table && listener->table == speaker.table : !listener->table)
            server.send(*listener, line);
    }
}

void installRooms(Server& server)
{
    server.on(Op::JoinRoom, enterRoom);
    server.on(Op::SwitchRoom, enterRoom);
    server.on(Op::GetRoomTables, sendTables);
    server.on(Op::GetRoomVips, sendVips);
    server.on(Op::JoinTable, joinTable);
    server.on(Op::CreateTable, createTable);
    server.on(Op::QuickPlay, quickPlay);
    server.on(Op::AutoFindTable, quickPlay);
    server.on(Op::FindTable, findTable);
    server.on(Op::WaitingTables, sendWaitingTables);
    server.on(Op::WaitingPlayers, sendWaitingPlayers);
    server.on(Op::Invite, invite);
    server.on(Op::LeaveRoom, [](Request& in) {
        // Ignored at a table, where the room may not change, as in enterRoom.
        if (!in.player().table)
            in.player().room = 0;
    });
    server.on(Op::Chat, [](Request& in) {
        const std::string text = in.text();
        // A kind outside the range is dropped without a reply.
        if (const int kind = in.i8(); kind >= kLobbyChat && kind <= kTableChat)
            speak(in.server, in.player(), text, kind);
    });
}

} // namespace tolvy::loopback

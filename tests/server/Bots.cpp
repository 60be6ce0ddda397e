// The bots that people the rooms.

#include "server/Basics.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

// Ids and names depend on this count. Four rooms use indexes 0 to 119, below the 11 * 13 = 143
// different names; from 36 bots a room (144 in all) names would repeat.
constexpr int kBotsPerRoom = 30;
constexpr double kStirSeconds = 3;

// The two counts share no factor, so no name comes twice.
constexpr const char* kMiddleNames[] = {"Minh", "Thanh", "Ngọc", "Bảo",  "Gia", "Hoài",
                                        "Kim",  "Xuân",  "Hồng", "Nhật", "Hải"};
constexpr const char* kGivenNames[] = {"Anh", "Tâm",  "Linh", "Khang", "Vy",  "Phúc", "Hà",
                                       "Sơn", "Trâm", "Long", "Yến",   "Duy", "Mai"};
constexpr const char* kCaptions[] = {"Vui là chính!", "", "Chuyên chặt heo", "", "Tối nào cũng có mặt"};
constexpr const char* kLobbyLines[] = {"Có ai làm vài ván không?", "Vừa tới trắng, vui quá!", "Chào cả nhà!",
                                       "Bàn mình còn một chỗ nè", "Hôm nay toàn thối heo thôi"};
constexpr const char* kWinnerLines[] = {"Hên quá!", "Cảm ơn nhé!", "Làm ván nữa nào!"};
constexpr const char* kLoserLines[] = {"Xui ghê!", "Đánh hay lắm!", "Bài xấu quá trời!"};

/// The tables that every room starts with; `bet` picks one of the room's bets.
const TableSetup kFirstTables[] = {
    {.bet = 0, .size = 4, .bots = 3},
    {.bet = 1, .size = 4, .bots = 2, .mode = Mode::WinnerTakesAll},
    {.bet = 0, .size = 2, .bots = 1},
    {.bet = 1, .size = 3, .bots = 2},
    {.bet = 2, .size = 4, .bots = 4},
    {.bet = 2, .size = 4, .bots = 1, .password = "1234"},
    {.bet = 3, .size = 4, .bots = 2, .mode = Mode::WinnerTakesAll},
};

void peopleRoom(Server& server, int room)
{
    // Rooms count from 1, while the channels and the name indexes count from 0, hence the
    // subtraction here and below.
    const auto& bets = kChannels[room - 1].bets;
    for (int index = (room - 1) * kBotsPerRoom; index < room * kBotsPerRoom; ++index) {
        const std::string name = kMiddleNames[index % std::size(kMiddleNames)] + std::string(" ") +
                                 kGivenNames[index % std::size(kGivenNames)];
        // The purse is 15 to just under 45 times the room's highest bet, far above the three bets
        // that a seat takes. In room 1 that is 100 * 1500 = 150,000 gold at the least.
        Account& bot = server.accounts.addBot(name, bets.back() / 100 * (1500 + server.pick(3000)));
        bot.room = room;
        bot.caption = kCaptions[index % std::size(kCaptions)];
        bot.vipLevel = room - 1 + server.pick(3);
        bot.wins = server.pick(400);
        bot.losses = server.pick(900);
    }
    // The setup is a copy, because its bet changes from an index into an amount: in room 1, index
    // 2 becomes 5,000.
    for (TableSetup setup : kFirstTables) {
        setup.room = room;
        setup.bet = bets.at(setup.bet);
        server.openTable(setup);
    }
}

template <size_t N>
const char* anyOf(Server& server, const char* const (&lines)[N])
{
    return lines[server.pick(N)];
}

/// Keeps a person company, but leaves the last chair of a larger table for another person.
void stirTable(Server& server, Table& table)
{
    // A running game must not gain a player, and a table without a live seat has nobody to keep
    // company.
    if (table.status == Status::Playing || std::ranges::none_of(table.seats, &Seat::isLive))
        return;
    // A table with a password gets no bot here. Size 4 fills up to 3 players and size 3 up to 2,
    // but size 2 fills completely, since a game needs an opponent. One call adds one bot at most.
    if (table.setup.password.empty() && table.count() < std::max(2, table.setup.size - 1))
        table.addBot();
    // Two draws in three fall past the last position and pick nobody, so tables don't chatter at
    // every round. The range is tested before the seat is read.
    const int position = server.pick(3 * Table::kPositions);
    const Account* bot = position < Table::kPositions ? table.seats[position].player : nullptr;
    if (table.status == Status::Finished && bot && bot->isBot)
        speak(server, *bot, anyOf(server, position == table.winner ? kWinnerLines : kLoserLines), kTableChat);
}

void stir(Server& server)
{
    for (int room = 1; room <= Server::kRooms; ++room) {
        for (Table* table : server.tablesOf(room))
            stirTable(server, *table);
    }
    if (server.pick(10) == 0) {
        // Relies on the bots having the ids 1 to 120, so all rooms must be peopled before the
        // first stir.
        const Account& bot = *server.accounts.find(1 + server.pick(Server::kRooms * kBotsPerRoom));
        speak(server, bot, anyOf(server, kLobbyLines), kLobbyChat);
    }
    // Each round books the next, so a single call starts an endless chain, and a second call would
    // start another beside it.
    server.after(kStirSeconds, [&server] { stir(server); });
}

} // namespace

void installBots(Server& server)
{
    for (int room = 1; room <= Server::kRooms; ++room)
        peopleRoom(server, room);
    // Without this option the bots and their tables still exist, but nothing here makes them join
    // or talk.
    if (server.options.isLively)
        stir(server);
}

} // namespace tolvy::loopback

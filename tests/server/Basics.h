#pragma once

#include "server/Server.h"

namespace tolvy::loopback {

/// A room: the gold from which a player belongs there, and the bets that it offers.
struct Channel {
    int64_t minGold;
    std::array<int64_t, 4> bets;
};

constexpr Channel kChannels[Server::kRooms] = {
    {0, {1'000, 2'000, 5'000, 10'000}},
    {500'000, {20'000, 50'000, 100'000, 150'000}},
    {10'000'000, {200'000, 500'000, 1'000'000, 2'000'000}},
    {100'000'000, {5'000'000, 10'000'000, 20'000'000, 50'000'000}},
};

/// A seat takes three bets.
inline bool canAfford(const Account& player, int64_t bet)
{
    return player.gold / 3 >= bet;
}

/// Appends the entry of a seated player in a room's list of VIPs.
inline Message& describeVip(Message& message, const Account& player)
{
    return message.i32(player.id).avatar(player.avatar).i64(player.gold).i32(player.table->id).i32(-1);
}

/// Sends a line of lobby or table chat to everyone who can hear it, the speaker included.
void speak(Server& server, const Account& speaker, const std::string& text, int kind);
constexpr int kLobbyChat = 0;
constexpr int kTableChat = 2;

// What every server does. They are installed before the services, which may replace any of it.
void installSessions(Server& server);
void installContent(Server& server);
void installRooms(Server& server);
void installPlay(Server& server);
void installBots(Server& server);

} // namespace tolvy::loopback

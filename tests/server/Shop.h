#pragma once

#include "server/Server.h"

namespace tolvy::loopback {

/// A top-up by text message, which the carrier reports to the server: the coins, and the gold of each VIP level that
/// they reach, are credited, and the player is told of each.
void topUpByTextMessage(Server& server, Account& player, int coins);

} // namespace tolvy::loopback

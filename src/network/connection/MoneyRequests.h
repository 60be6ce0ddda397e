#pragma once

#include "network/connection/Handler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvy {

class BufferReader;

/// Keeps the player's gold, coins and VIP level true to the server's, which hold the truth. The client adds up no
/// money of its own: after every outcome of a request that moves money (`Redo::Money`), and wherever its count could
/// have drifted, it asks the server for the balances and shows those.
///
/// An outcome belongs to the player who asked for it. A reply that comes while that player is not signed in waits
/// until they are again, and nobody else hears of it. When the link drops before the reply, the reply is lost: once
/// the player is back, the client reads the balances and tells them that those include whatever became of the
/// request. Main thread only.
class MoneyRequests {
public:
    /// The reply to a money request that `owner` sent (0: sent while nobody was signed in).
    static void answered(int32_t owner, const Handler& handler, BufferReader* reply);
    /// What a money request sent now does when the link drops before its reply: the player is owed the balances,
    /// and `lost` is called once they are in.
    static std::function<void()> whenLost(std::function<void()> lost);

    /// The link has dropped, or is about to be replaced.
    static void linkLost();
    /// The link is back and a player is signed in, the same or another.
    static void linkBack();

    /// Asks the server where the signed-in player's money stands, and shows it. A read asked for while another is
    /// on its way follows that one.
    static void readBalances();

    /// Tells the player something about their money as soon as a scene can show it; the application installs it.
    static inline std::function<void(const std::string&)> tell;
};

} // namespace tolvy

#pragma once

#include "network/connection/Handler.h"
#include "network/connection/Wallet.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvy {

class BKEvent;
class BufferReader;

/// The requests that spend, buy, bet or claim (`Redo::Money`): what becomes of their replies, and of those lost with
/// the link. The money itself is the wallet's: after every reply, and whenever the link comes back, it reads the
/// balances.
///
/// A reply runs as the message of the login record under which its request was sent, so it moves money and tells of it
/// only for that player. When the link drops before the reply, the reply is lost: once the player is back and the
/// balances are in, they are told that those include whatever became of the request. Main thread only.
class MoneyRequests {
public:
    /// The reply to a money request sent under `owner`.
    static void answered(Wallet::Stamp owner, const Handler& handler, BufferReader* reply);
    /// What a money request sent now does when the link drops before its reply: the player is owed the balances,
    /// and `lost` is called once they are in.
    static std::function<void()> whenLost(std::function<void()> lost);
    /// Whether the server moves the player's money by itself with a message of this code.
    static bool isMoneyPush(int8_t code);
    /// Whether a message is about money: the answer to a request that outlives its scene, or a push of money. Such a
    /// message counts wherever the player is by then, so a queue that is dropped keeps it.
    static bool isMoney(const BKEvent& event);
    /// Whether a message is the server's own, though a request waits for its code. Coins bought outside the game, by
    /// a text message, are told by a coin credit, and the level-up that they bring follows it with the same coins,
    /// whatever comes between: such a level-up belongs to the credit, and a purchase never takes it. A read asked
    /// after the credit tells whether one is still to come, by a level that it shows and the player has not been told
    /// of. Sees every message.
    static bool isUnasked(const BKEvent& event);
    /// Whether a money message may still come, or the player is owed the balances.
    static bool awaitsAnything(int32_t player);
    /// Settles what the signed-in player is owed, now that a read has brought the balances; `isLevelUpOwed` when they
    /// show a VIP level that the player has not been told of yet.
    static void balancesIn(int64_t gold, int32_t coins, bool isLevelUpOwed);

    /// The link has dropped, or is about to be replaced.
    static void linkLost();
    /// The link is back and a player is signed in, the same or another.
    static void linkBack();

    /// Tells the player something about their money as soon as a scene can show it; the application installs it.
    static inline std::function<void(const std::string&)> tell;
};

} // namespace tolvy

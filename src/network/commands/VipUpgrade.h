#pragma once

#include <cstdint>
#include <functional>

namespace tolvy {

class BufferReader;

/// Takes the message that a top-up has raised the player's VIP level: the new level and the top-up's coins. It sets
/// the level and congratulates the player; the coins themselves come with the balances that follow it.
///
/// Of the coins ever bought, only the login record carries the total. Each top-up adds to it once
/// (`Wallet::addBought`), by the message that answers it: a card's reply, a purchase's verification, or this message
/// where it is that answer. Pushed by itself, this message follows a top-up that its own message counts.
class VipUpgrade {
public:
    /// Pushed by itself.
    static void apply(BufferReader* in);
    /// As the answer to a purchase's verification, read already.
    static void applyToPurchase(int8_t level, int coins);

    /// Installed by the application, to congratulate the player.
    static inline std::function<void(int level, int coins)> onUpgraded;
};

} // namespace tolvy

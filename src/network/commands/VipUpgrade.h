#pragma once

#include <functional>

namespace tolvy {

class BufferReader;

/// Takes the message that a purchase has raised the player's VIP level, whether it comes as a reply or as a push.
class VipUpgrade {
public:
    /// Sets the level, credits the coins and calls `onUpgraded`.
    static void apply(BufferReader* in);

    /// Installed by the application, to congratulate the player.
    static inline std::function<void(int level, int coins, int chargedCoins)> onUpgraded;
};

} // namespace tolvy

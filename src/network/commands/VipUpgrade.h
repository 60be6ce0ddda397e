#pragma once

#include <functional>
#include <memory>

namespace tolvy {

class BufferReader;

/// Takes the message that a purchase has raised the player's VIP level, whether it comes as a reply or as a push.
///
/// A card top-up that raises the level is told twice: by the top-up's own reply and by this message, and both carry
/// the card's coins. Whichever comes first counts them, and the other does only the rest of its work:
/// - a reply whose coins lift the coins bought in all to a level above the player's own expects that level's message,
///   which then only sets the level;
/// - this message, coming while a top-up waits for its reply, notes its coins as counted, and a reply that carries
///   the same coins then only says so.
/// A message that no top-up goes with, as for a top-up by text message, counts its coins.
class VipUpgrade {
public:
    /// Sets the level, credits the coins unless a top-up's reply has, and calls `onUpgraded`.
    static void apply(BufferReader* in);

    /// A card top-up waits for its reply for as long as the handle is kept.
    static std::shared_ptr<void> awaitTopUp();
    /// A card top-up's reply has brought these coins: credits them unless its level's message already has.
    static void creditTopUp(int coins);

    /// Installed by the application, to congratulate the player.
    static inline std::function<void(int level, int coins, int chargedCoins)> onUpgraded;
};

} // namespace tolvy

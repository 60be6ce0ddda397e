#pragma once

#include "network/commands/ShopCommands.h"

#include <functional>

namespace tolvy {

/// The purchases that the market reports as paid. Each is kept until the server has answered its verification: it
/// is sent once its player is signed in, and again when the link drops before the answer. Its receipt names it, so
/// the server credits it once however often it comes. Main thread only.
class PaidPurchases {
public:
    /// Sends a purchase's verification, with what becomes of it.
    using Verify = std::function<void(const PurchaseEnds&)>;

    /// A purchase that the market has reported, named by its receipt; a purchase reported again while it waits is
    /// kept once. It belongs to the player signed in, or else to the next to sign in.
    static void add(const std::string& receipt, Verify verify);
    /// Sends the signed-in player's purchases that wait, if the link is up.
    static void sendWaiting();
};

} // namespace tolvy

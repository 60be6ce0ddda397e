#pragma once

#include "network/commands/ShopCommands.h"

#include <functional>

namespace tolvy {

/// The purchases that the market reports as paid. Each is kept until the server has answered its verification: it
/// is sent once its player is signed in, and again when the link drops before the answer. Its receipt names it, so
/// the server credits it once however often it comes. A receipt once answered is remembered, across restarts too, so
/// that a market that reports it again is not heard again: nothing tells the market that a purchase is done.
///
/// A purchase is remembered from the time it is first sent, across restarts too, with the coins bought as they stood
/// then. Its answer counts its coins as bought unless the login record in force has already grown by them since. Main
/// thread only.
class PaidPurchases {
public:
    /// Sends a purchase's verification, with what becomes of it.
    using Verify = std::function<void(const PurchaseEnds&)>;

    /// A purchase that the market has reported, named by its receipt; a purchase reported again while it waits, or
    /// after it was answered, is kept once. It belongs to the player signed in, or else to the next to sign in.
    static void add(const std::string& receipt, Verify verify);
    /// Sends the signed-in player's purchases that wait, if the link is up.
    static void sendWaiting();
    /// Whether a purchase waits that the player may be the one to send.
    static bool awaits(int32_t player);
};

} // namespace tolvy

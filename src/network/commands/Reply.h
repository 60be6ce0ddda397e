#pragma once

#include "network/connection/Wallet.h"

#include <functional>

namespace tolvy {

/// What a request calls with its reply: `Reply<X>` gets the record, `Reply<BufferReader>` the undecoded payload and
/// `Reply<>` nothing. What it gets is valid during the call. An empty callback is allowed everywhere.
template <class... Records>
using Reply = std::function<void(Records*...)>;

/// A callback for a reply made of plain values.
template <class... Values>
using ValueReply = std::function<void(Values...)>;

/// The reply to a request that moves money: `settle` moves the balances and tells the player the outcome, wherever
/// they are by then, if they are still the one signed in, and `show` is what the screen does with it, guarded so that
/// it does nothing once that is gone.
template <class Settle, class Show>
auto settled(Settle settle, Show show)
{
    return [settle, show](auto... reply) mutable {
        if (Wallet::isOwnMessage())
            settle(reply...);
        show(reply...);
    };
}

} // namespace tolvy

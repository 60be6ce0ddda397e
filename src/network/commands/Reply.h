#pragma once

#include <functional>

namespace tolvy {

/// What a request calls with its reply: `Reply<X>` gets the record, `Reply<BufferReader>` the undecoded payload and
/// `Reply<>` nothing. What it gets is valid during the call. An empty callback is allowed everywhere.
template <class... Records>
using Reply = std::function<void(Records*...)>;

/// A callback for a reply made of plain values.
template <class... Values>
using ValueReply = std::function<void(Values...)>;

} // namespace tolvy

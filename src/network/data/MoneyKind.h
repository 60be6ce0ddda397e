#pragma once

#include <cstdint>

namespace tolvy {

/// The game's two currencies, under their wire values.
enum class MoneyKind : int8_t { Gold = 0, Coins = 1 };

} // namespace tolvy

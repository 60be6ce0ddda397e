#pragma once

#include "network/data/Record.h"

namespace tolvy {

/// The player's standing in the coin-flip game.
struct FlipCoinPlayerInfo : Record<FlipCoinPlayerInfo> {
    /// A stake on offer; a flip names it by its id.
    struct BetLevel {
        int8_t levelId = 0;
        int64_t stake = 0;
    };

    void describe(Fields& wire) override;

    int64_t golds = 0;
    int64_t totalAmount = 0;
    int32_t rank = 0;     ///< Negative when the player has none.
    int8_t gameState = 0; ///< The version of `betLevels`, which the server may leave out when the client has it.
    std::vector<BetLevel> betLevels;
};

} // namespace tolvy

/*
 * Lays out the player's standing, then the bet levels if present. The levels must stay last,
 * because leftover payload is what reveals them.
 */
#include "network/data/minigames/FlipCoinPlayerInfo.h"

#include "network/data/Fields.h"

namespace tolvy {

void FlipCoinPlayerInfo::describe(Fields& wire)
{
    wire(golds, totalAmount, rank, gameState);
    const auto describeLevel = [&](BetLevel& level) { wire(level.levelId, level.stake); };
    if (wire.hasTail(!betLevels.empty()))
        wire.listOf(betLevels, describeLevel, MissingEntries::Blank);
}

} // namespace tolvy

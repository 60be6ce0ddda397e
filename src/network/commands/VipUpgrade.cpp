#include "network/commands/VipUpgrade.h"

#include "core/session/Global.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferReader.h"

#include <algorithm>
#include <vector>

namespace tolvy {
namespace {

/// The coins that one of a top-up's two messages has counted, while the other is still to come.
struct Ledger {
    int topUpsAwaited = 0;
    /// By a level-up that came while a top-up waited for its reply.
    std::vector<int> byLevelUp;
    /// By a top-up's reply that reached a new level.
    std::vector<int> byReply;
};

Ledger& ledger()
{
    static auto* shared = new Ledger;
    return *shared;
}

/// Takes one entry of that amount out, if there is one.
bool take(std::vector<int>& counted, int coins)
{
    const auto found = std::ranges::find(counted, coins);
    if (found == counted.end())
        return false;
    counted.erase(found);
    return true;
}

void credit(int coins)
{
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    player->increaseCoin(coins, true);
    player->increaseChargedCoin(coins, true);
}

bool reachesNewLevel()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    return std::ranges::any_of(ServerEntities::getInstance()->vipLevels()->levels, [player](const VipLevel& level) {
        return level.level > player->getVipLevel() && level.requiredCoins <= player->getChargedCoin();
    });
}

} // namespace

void VipUpgrade::apply(BufferReader* in)
{
    const int8_t level = in->readByte();
    const int coins = in->readInt();
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    player->setVipLevel(level, true);
    if (!take(ledger().byReply, coins)) {
        credit(coins);
        if (ledger().topUpsAwaited > 0)
            ledger().byLevelUp.push_back(coins);
    }
    if (onUpgraded)
        onUpgraded(level, coins, player->getChargedCoin());
}

std::shared_ptr<void> VipUpgrade::awaitTopUp()
{
    ++ledger().topUpsAwaited;
    return {nullptr, [](void*) {
                // Once no top-up waits, the level-ups that came meanwhile belonged to none of them.
                if (--ledger().topUpsAwaited == 0)
                    ledger().byLevelUp.clear();
            }};
}

void VipUpgrade::creditTopUp(int coins)
{
    if (take(ledger().byLevelUp, coins))
        return;
    credit(coins);
    if (reachesNewLevel())
        ledger().byReply.push_back(coins);
}

} // namespace tolvy

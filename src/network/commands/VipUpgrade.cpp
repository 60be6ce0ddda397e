#include "network/commands/VipUpgrade.h"

#include "core/session/Global.h"
#include "network/wire/BufferReader.h"

namespace tolvy {

void VipUpgrade::apply(BufferReader* in)
{
    const int8_t level = in->readByte();
    const int coins = in->readInt();
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    player->setVipLevel(level, true);
    player->increaseCoin(coins, true);
    player->increaseChargedCoin(coins, true);
    if (onUpgraded)
        onUpgraded(level, coins, player->getChargedCoin());
}

} // namespace tolvy

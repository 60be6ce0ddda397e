#include "network/commands/VipUpgrade.h"

#include "core/session/Global.h"
#include "network/connection/MoneyRequests.h"
#include "network/wire/BufferReader.h"

namespace tolvy {
namespace {

enum class Counts { Bought, Nothing };

void upgrade(BufferReader* in, Counts counts)
{
    const int8_t level = in->readByte();
    const int coins = in->readInt();
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    player->setVipLevel(level, true);
    if (counts == Counts::Bought)
        player->increaseChargedCoin(coins, true);
    if (VipUpgrade::onUpgraded)
        VipUpgrade::onUpgraded(level, coins);
}

} // namespace

void VipUpgrade::apply(BufferReader* in)
{
    upgrade(in, Counts::Nothing);
    MoneyRequests::readBalances();
}

void VipUpgrade::applyToPurchase(BufferReader* in)
{
    upgrade(in, Counts::Bought);
}

} // namespace tolvy

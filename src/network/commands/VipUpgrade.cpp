#include "network/commands/VipUpgrade.h"

#include "network/connection/Wallet.h"
#include "network/wire/BufferReader.h"

namespace tolvy {
namespace {

enum class Counts { Bought, Nothing };

void upgrade(int8_t level, int coins, Counts counts)
{
    Wallet::setVipLevel(level);
    if (counts == Counts::Bought)
        Wallet::addBought(coins);
    // Its dialog is for its own player alone.
    if (Wallet::isOwnMessage() && VipUpgrade::onUpgraded)
        VipUpgrade::onUpgraded(level, coins);
}

} // namespace

void VipUpgrade::apply(BufferReader* in)
{
    const int8_t level = in->readByte();
    upgrade(level, in->readInt(), Counts::Nothing);
    Wallet::readBalances();
}

void VipUpgrade::applyToPurchase(int8_t level, int coins)
{
    upgrade(level, coins, Counts::Bought);
}

} // namespace tolvy

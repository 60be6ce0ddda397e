#include "network/commands/VipUpgrade.h"

#include "network/connection/Wallet.h"
#include "network/wire/BufferReader.h"

namespace tolvy {
namespace {

enum class Counts { Bought, Nothing };

void upgrade(BufferReader* in, Counts counts)
{
    const int8_t level = in->readByte();
    const int coins = in->readInt();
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
    upgrade(in, Counts::Nothing);
    Wallet::readBalances();
}

void VipUpgrade::applyToPurchase(BufferReader* in)
{
    upgrade(in, Counts::Bought);
}

} // namespace tolvy

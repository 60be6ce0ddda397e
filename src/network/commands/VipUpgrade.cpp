#include "network/commands/VipUpgrade.h"

#include "network/connection/Wallet.h"
#include "network/wire/BufferReader.h"

#include <map>

namespace tolvy {
namespace {

enum class Counts { Bought, Nothing };

/// Whether the player whose message it is has yet to be told of reaching that level. A level is told once, however
/// many messages bring it: a purchase sent again after its level-up was taken for a credit's is answered with it again.
bool isNews(int level)
{
    static auto* told = new std::map<int32_t, int>;
    const auto [entry, isFirst] = told->try_emplace(Wallet::handling().player, level);
    if (!isFirst && entry->second >= level)
        return false;
    entry->second = level;
    return true;
}

void upgrade(int8_t level, int coins, Counts counts)
{
    Wallet::setVipLevel(level);
    if (counts == Counts::Bought)
        Wallet::addBought(coins);
    // Its dialog is for its own player alone.
    if (Wallet::isOwnMessage() && isNews(level) && VipUpgrade::onUpgraded)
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

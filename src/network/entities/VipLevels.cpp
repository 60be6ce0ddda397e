#include "network/entities/VipLevels.h"

#include "network/entities/EntityLists.h"

namespace tolvy {

VipLevel VipLevel::read(BufferReader* in)
{
    return {
        .level = in->readByte(),
        .requiredCoins = in->readInt(),
        .gold = in->readInt(),
        .bonusPercent = static_cast<double>(in->readShort()),
        .packId = in->readByte(),
        .packGold = in->readLong(),
        .packPrice = in->readInt(),
    };
}

void VipLevel::write(BufferWriter* out, const VipLevel& level)
{
    out->writeByte(level.level);
    out->writeInt(level.requiredCoins);
    out->writeInt(level.gold);
    out->writeShort(static_cast<int16_t>(level.bonusPercent));
    out->writeByte(level.packId);
    out->writeLong(level.packGold);
    out->writeInt(level.packPrice);
}

VipLevels* VipLevels::createDefault()
{
    VipLevels* vip = create();
    vip->levels = {
        {1, 1'000, 50'000, 5, 80, 35'000'000, 200},
        {2, 2'000, 100'000, 5, 81, 35'000'000, 200},
        {3, 5'000, 200'000, 10, 82, 85'000'000, 500},
        {4, 10'000, 500'000, 10, 83, 250'000'000, 1'000},
        {5, 20'000, 1'000'000, 20, 84, 1'000'000'000, 2'500},
        {6, 30'000, 1'500'000, 20, 85, 1'000'000'000, 2'500},
        {7, 50'000, 2'000'000, 30, 86, 3'000'000'000, 10'000},
        {8, 100'000, 2'500'000, 30, 87, 3'000'000'000, 10'000},
        {9, 200'000, 3'000'000, 50, 88, 8'000'000'000, 20'000},
        {10, 300'000, 3'500'000, 50, 89, 8'000'000'000, 20'000},
        {11, 500'000, 4'000'000, 100, 90, 25'000'000'000, 50'000},
        {12, 1'000'000, 5'000'000, 120, 91, 25'000'000'000, 50'000},
    };
    return vip;
}

const VipLevel& VipLevels::forLevel(int level) const
{
    static constexpr VipLevel kNone;
    if (level <= 0 || levels.empty())
        return kNone;
    return levels[std::min(static_cast<size_t>(level), levels.size()) - 1];
}

void VipLevels::readBody(BufferReader* in)
{
    entityList::read(in, levels, VipLevel::read);
}

void VipLevels::writeBody(BufferWriter* out) const
{
    entityList::write(out, levels, VipLevel::write);
}

} // namespace tolvy

#pragma once

#include "network/entities/ServerEntity.h"

#include <vector>

namespace tolvy {

/// What one VIP level takes and what it gives.
struct VipLevel {
    int8_t level = 0;
    /// The coins that a player must have bought in all.
    int32_t requiredCoins = 0;
    /// The gold granted with the level.
    int32_t gold = 0;
    /// What is added to every gold pack; a whole number on the wire.
    double bonusPercent = 0;
    /// The level's own gold pack, with its price in coins.
    int8_t packId = 0;
    int64_t packGold = 0;
    int32_t packPrice = 0;

    static VipLevel read(BufferReader* in);
    static void write(BufferWriter* out, const VipLevel& level);
};

/// The VIP levels, from level 1 up.
class VipLevels : public ServerEntity {
public:
    VipLevels() : ServerEntity(EntityType::VipLevels) {}
    static VipLevels* create() { return make<VipLevels>(); }
    static VipLevels* createDefault();

    /// The last entry for a level beyond the list; an empty one for level 0 or an empty list.
    const VipLevel& forLevel(int level) const;

    std::vector<VipLevel> levels;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

} // namespace tolvy

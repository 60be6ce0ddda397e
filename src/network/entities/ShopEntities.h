#pragma once

#include "network/entities/ServerEntity.h"

#include <vector>

namespace tolvy {

/// An amount of gold on sale in the shop.
struct ShopGoldPack {
    /// How it is paid for. A pack of any other kind has only its id and its icon.
    enum class Kind : int8_t { Coins = 1, Sms = 2 };

    int8_t id = 0;
    Kind kind = Kind::Coins;
    int8_t icon = 0;
    int64_t gold = 0;
    int32_t price = 0;
    std::string smsNumber;
    std::string smsContent;

    /// The gold with the bonus of the player's VIP level.
    int64_t calcGoldValueWithBonus() const;

    static ShopGoldPack read(BufferReader* in);
    static void write(BufferWriter* out, const ShopGoldPack& pack);
};

/// The shop's gold packs, in the order in which they are shown.
class ShopGoldPacks : public ServerEntity {
public:
    ShopGoldPacks() : ServerEntity(EntityType::GoldPacks) {}
    static ShopGoldPacks* create() { return make<ShopGoldPacks>(); }
    static ShopGoldPacks* createDefault();

    std::vector<ShopGoldPack> packs;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

/// An amount of coins on sale in the phone's market.
struct ShopIAPPack {
    int8_t id = 0;
    int8_t icon = 0;
    int32_t amount = 0;
    /// A whole number on the wire.
    double price = 0;
    std::string productId;
    /// What the shop shows: the name, until the market has told its price.
    std::string name;

    static ShopIAPPack read(BufferReader* in);
    static void write(BufferWriter* out, const ShopIAPPack& pack);
};

/// The in-app purchase packs and the currency that they give.
class ShopIAPPacks : public ServerEntity {
public:
    ShopIAPPacks() : ServerEntity(EntityType::IAPPacks) {}
    static ShopIAPPacks* create() { return make<ShopIAPPacks>(); }
    static ShopIAPPacks* createDefault();

    /// Null when no pack has that product id.
    ShopIAPPack* getById(const std::string& productId);
    /// Removes the packs after the first whose product id is empty or already taken.
    void removeInvalid();

    std::string currencyItemId;
    std::vector<ShopIAPPack> packs;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

} // namespace tolvy

#include "network/entities/ShopEntities.h"

#include "core/session/Global.h"
#include "core/text/R.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/entities/EntityLists.h"
#include "network/entities/VipLevels.h"

#include <cmath>

namespace tolvy {
namespace {

bool hasPrice(const ShopGoldPack& pack)
{
    return pack.kind == ShopGoldPack::Kind::Coins || pack.kind == ShopGoldPack::Kind::Sms;
}

ShopGoldPack coinPack(int8_t id, int8_t icon, int64_t gold, int32_t price)
{
    return {.id = id, .icon = icon, .gold = gold, .price = price};
}

} // namespace

int64_t ShopGoldPack::calcGoldValueWithBonus() const
{
    // The server chooses both numbers, so the sum is kept within what 64 bits hold.
    constexpr double kMostGold = 9.2e18;
    const auto amount = static_cast<double>(gold);
    const double bonus = std::trunc(amount * Global::getInstance()->getVipInfo()->bonusPercent / 100);
    return static_cast<int64_t>(std::clamp(amount + bonus, -kMostGold, kMostGold));
}

ShopGoldPack ShopGoldPack::read(BufferReader* in)
{
    ShopGoldPack pack{.id = in->readByte(), .kind = Kind{in->readByte()}, .icon = in->readByte()};
    if (hasPrice(pack)) {
        pack.gold = in->readLong();
        pack.price = in->readInt();
    }
    if (pack.kind == Kind::Sms) {
        pack.smsNumber = in->readString();
        pack.smsContent = in->readString();
    }
    return pack;
}

void ShopGoldPack::write(BufferWriter* out, const ShopGoldPack& pack)
{
    out->writeByte(pack.id);
    out->writeByte(static_cast<int8_t>(pack.kind));
    out->writeByte(pack.icon);
    if (hasPrice(pack)) {
        out->writeLong(pack.gold);
        out->writeInt(pack.price);
    }
    if (pack.kind == Kind::Sms) {
        out->writeString(pack.smsNumber);
        out->writeString(pack.smsContent);
    }
}

ShopGoldPacks* ShopGoldPacks::createDefault()
{
    ShopGoldPacks* shop = create();
    shop->packs = {
        coinPack(1, 0, 5'000'000, 100),  coinPack(3, 2, 40'000'000, 500),        coinPack(5, 4, 300'000'000, 2'000),
        coinPack(2, 1, 15'000'000, 200), coinPack(4, 3, 100'000'000, 1'000'000), coinPack(6, 5, 800'000'000, 5'000),
    };
    return shop;
}

void ShopGoldPacks::readBody(BufferReader* in)
{
    entityList::read(in, packs, ShopGoldPack::read);
}

void ShopGoldPacks::writeBody(BufferWriter* out) const
{
    entityList::write(out, packs, ShopGoldPack::write);
}

ShopIAPPack ShopIAPPack::read(BufferReader* in)
{
    return {
        .id = in->readByte(),
        .icon = in->readByte(),
        .amount = in->readInt(),
        .price = static_cast<double>(in->readInt()),
        .productId = in->readString(),
        .name = in->readString(),
    };
}

void ShopIAPPack::write(BufferWriter* out, const ShopIAPPack& pack)
{
    out->writeByte(pack.id);
    out->writeByte(pack.icon);
    out->writeInt(pack.amount);
    out->writeInt(static_cast<int32_t>(pack.price));
    out->writeString(pack.productId);
    out->writeString(pack.name);
}

ShopIAPPacks* ShopIAPPacks::createDefault()
{
    ShopIAPPacks* shop = create();
    shop->version = 1;
    shop->currencyItemId = R::text(Token::CoinCurrencyId);
    shop->packs = {
        {1, 8, 200, 1, R::text(Token::CoinPackProduct1), R::text(Text::CoinPackName1)},
        {2, 9, 1'000, 5, R::text(Token::CoinPackProduct2), R::text(Text::CoinPackName2)},
        {3, 10, 2'000, 10, R::text(Token::CoinPackProduct3), R::text(Text::CoinPackName3)},
        {4, 11, 4'000, 20, R::text(Token::CoinPackProduct4), R::text(Text::CoinPackName4)},
        {5, 12, 10'000, 50, R::text(Token::CoinPackProduct5), R::text(Text::CoinPackName5)},
        {6, 13, 20'000, 100, R::text(Token::CoinPackProduct6), R::text(Text::CoinPackName6)},
    };
    return shop;
}

ShopIAPPack* ShopIAPPacks::getById(const std::string& productId)
{
    const auto found = std::ranges::find(packs, productId, &ShopIAPPack::productId);
    return found == packs.end() ? nullptr : &*found;
}

void ShopIAPPacks::removeInvalid()
{
    for (auto index = std::ssize(packs) - 1; index > 0; --index) {
        const auto pack = packs.begin() + index;
        if (pack->productId.empty() || getById(pack->productId) != &*pack) {
            debug("ShopIAPPacks::removeInvalid %d", index);
            packs.erase(pack);
        }
    }
}

void ShopIAPPacks::readBody(BufferReader* in)
{
    currencyItemId = in->readString();
    entityList::read(in, packs, ShopIAPPack::read);
    removeInvalid();
}

void ShopIAPPacks::writeBody(BufferWriter* out) const
{
    out->writeString(currencyItemId);
    entityList::write(out, packs, ShopIAPPack::write);
}

} // namespace tolvy

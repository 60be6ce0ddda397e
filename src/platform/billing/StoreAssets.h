#pragma once

#include "platform/engine/base/Ref.h"

#include <string>
#include <vector>

namespace tolvy {

/// Something that the market lists.
struct StoreItem {
    std::string name;
    std::string description;
    std::string itemId;
};

/// An amount of a virtual currency that the market sells for real money.
struct CurrencyPack : StoreItem {
    int amount = 0;
    std::string currencyItemId;
    std::string productId;
    double price = 0;
};

/// Describes to the store what an application sells.
class StoreAssets : public Ref {
public:
    virtual int getVersion() const = 0;
    virtual std::vector<StoreItem> getCurrencies() const = 0;
    virtual std::vector<StoreItem> getGoods() const = 0;
    virtual std::vector<CurrencyPack> getCurrencyPacks() const = 0;
    virtual std::vector<std::string> getCategories() const = 0;
};

} // namespace tolvy

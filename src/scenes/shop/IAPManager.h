#pragma once

#include "platform/billing/Store.h"

#include <functional>

namespace tolvy {

/// The coin packs that the server has configured, described to the store.
class IAPStoreAssets : public StoreAssets {
public:
    static IAPStoreAssets* create() { return make<IAPStoreAssets>(); }
    IAPStoreAssets();

    int getVersion() const override { return 0; }
    std::vector<StoreItem> getCurrencies() const override { return {currency_}; }
    std::vector<StoreItem> getGoods() const override { return {}; }
    std::vector<CurrencyPack> getCurrencyPacks() const override { return packs_; }
    std::vector<std::string> getCategories() const override { return {}; }

private:
    StoreItem currency_;
    std::vector<CurrencyPack> packs_;
};

/// The game's one point of contact with in-app billing.
class IAPManager {
public:
    using AndroidPurchase = std::function<void(const std::string& receipt, const std::string& signature,
                                               const std::string& appId, int coins)>;
    using IosPurchase = std::function<void(const std::string& receipt, int coins)>;

    /// The first call opens the store.
    static IAPManager* getInstance();

    void buyItem(const std::string& productId);
    /// Until the store says otherwise. A device without a market never sells anything.
    bool isBillingSupported() const { return billingSupported_; }

    // Each replaces the callback before it. A purchase is paid for wherever the player is when the market reports it,
    // so the callbacks are the application's rather than a screen's, and can be set before the store opens.
    static void onAndroidPurchase(AndroidPurchase callback) { androidPurchase_ = std::move(callback); }
    static void onIosPurchase(IosPurchase callback) { iosPurchase_ = std::move(callback); }
    static void onPurchaseFinished(std::function<void()> callback) { purchaseFinished_ = std::move(callback); }

private:
    IAPManager() { init(); }

    void init();
    void listen(StoreEvent::Kind kind, void (IAPManager::*handler)(const StoreEvent&));
    void whenInitialized(const StoreEvent& event);
    void whenMarketPurchase(const StoreEvent& event);
    void whenPurchaseFinished(const StoreEvent& event);

    static inline AndroidPurchase androidPurchase_;
    static inline IosPurchase iosPurchase_;
    static inline std::function<void()> purchaseFinished_;
    bool billingSupported_ = true;
};

} // namespace tolvy

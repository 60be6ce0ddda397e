#pragma once

#include "platform/billing/StoreAssets.h"

#include <map>
#include <optional>

namespace tolvy {

using StoreFields = std::map<std::string, std::string>;

/// A product as the market lists it.
struct MarketItem {
    std::string productId;
    /// In the buyer's own currency, ready to be shown.
    std::string priceText;
};

/// What the store reports. It is the data of the engine's custom event called `name()`.
struct StoreEvent {
    enum class Kind {
        BillingNotSupported,
        BillingStopped,
        ItemsRefreshed,
        /// The buyer has paid; `extra` holds the proofs.
        MarketPurchase,
        ItemPurchased,
        PurchaseCancelled,
        Refund,
        RestoreFinished,
        UnexpectedError,
    };

    static std::string nameOf(Kind kind);
    std::string name() const { return nameOf(kind); }

    Kind kind;
    std::optional<CurrencyPack> item = {};
    StoreFields extra = {};
    std::vector<MarketItem> marketItems = {};
};

/// The device's market, which takes the money. It answers through `Store::report`.
class Market {
public:
    virtual ~Market() = default;
    virtual void open(const std::string& secret, const StoreAssets& assets, const StoreFields& parameters) = 0;
    virtual void buy(const CurrencyPack& pack, const std::string& developerPayload) = 0;
};

/// In-app billing. A desktop has no market, so there it answers that billing is not supported. Main thread only.
class Store {
public:
    static Store* getInstance();

    /// It is not owned, and has to be there before the store opens.
    void setMarket(Market* market) { market_ = market; }

    void initialize(std::string secret) { secret_ = std::move(secret); }
    void open(StoreAssets* assets, const StoreFields& parameters);
    /// A product that the assets do not list is an unexpected error.
    void buyMarketItem(const std::string& productId, const std::string& developerPayload);

    /// Raises the event with the next frame, never inside the call that caused it. Any thread may report.
    static void report(StoreEvent event);

private:
    Market* market_ = nullptr;
    std::string secret_;
    Retained<StoreAssets> assets_;
};

} // namespace tolvy

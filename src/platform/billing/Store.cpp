/*
 * Hands requests to the market when one is set, and turns outcomes into events for the engine's
 * dispatcher. `open` comes before a purchase, because it supplies the assets in which the product
 * is looked up.
 */
#include "platform/billing/Store.h"

#include "platform/engine/base/MainThread.h"
#include "platform/engine/input/EventDispatcher.h"

#include <algorithm>

namespace tolvy {

std::string StoreEvent::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::BillingNotSupported: return "billing-not-supported";
    case Kind::BillingStopped: return "billing-stopped";
    case Kind::ItemsRefreshed: return "market-items-refreshed";
    case Kind::MarketPurchase: return "market-purchase";
    case Kind::ItemPurchased: return "item-purchased";
    case Kind::PurchaseCancelled: return "market-purchase-cancelled";
    case Kind::Refund: return "market-refund";
    case Kind::RestoreFinished: return "restore-finished";
    case Kind::UnexpectedError: break;
    }
    return "unexpected-store-error";
}

Store* Store::getInstance()
{
    static auto* store = new Store;
    return store;
}

void Store::open(StoreAssets* assets, const StoreFields& parameters)
{
    // Kept even without a market, so that a later purchase can still name its pack in the
    // BillingNotSupported event.
    assets_ = assets;
    if (market_)
        market_->open(secret_, *assets, parameters);
    else
        report({StoreEvent::Kind::BillingNotSupported});
}

void Store::buyMarketItem(const std::string& productId, const std::string& developerPayload)
{
    // The local list has to outlive `pack`, which points into it. Before `open` it is empty, so
    // any product is an unexpected error.
    const auto packs = assets_ ? assets_->getCurrencyPacks() : std::vector<CurrencyPack>();
    const auto pack = std::ranges::find(packs, productId, &CurrencyPack::productId);
    if (pack == packs.end())
        report({StoreEvent::Kind::UnexpectedError});
    else if (market_)
        market_->buy(*pack, developerPayload);
    else
        report({StoreEvent::Kind::BillingNotSupported, *pack});
}

void Store::report(StoreEvent event)
{
    // The closure owns the event, since the caller's may be gone when it runs.
    MainThread::post([event = std::move(event)] { EventDispatcher::raise(event.name(), event); });
}

} // namespace tolvy

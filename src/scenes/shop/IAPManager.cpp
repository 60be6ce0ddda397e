/*
 * Opens the store with the coin packs the server has configured and passes on what the store
 * reports. Events come through the event dispatcher wrapped in std::any; listen() unwraps them and
 * calls the matching handler. A market purchase goes to the Android callback with its receipt,
 * signature and coin count, while cancellations, errors and the other outcomes end in
 * whenPurchaseFinished. The callbacks are static and separate from the instance, so setting one
 * does not open the store; the first getInstance() does.
 */
#include "scenes/shop/IAPManager.h"

#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "host/SharedDataManager.h"
#include "host/social/FacebookService.h"
#include "ids/Key.h"
#include "ids/Setting.h"
#include "network/entities/ServerEntities.h"
#include "network/entities/ShopEntities.h"
#include "platform/engine/input/EventDispatcher.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {
namespace {

constexpr int kListenerPriority = 1;

// A missing entry gives an empty string, so a purchase without its proof is still handed on rather
// than dropped.
std::string proof(const StoreEvent& event, Key key)
{
    const auto found = event.extra.find(R::text(key));
    return found == event.extra.end() ? "" : found->second;
}

/// The coins that the purchase buys, as the market or the packs on sale say; 0 when neither does.
int coinsOf(const StoreEvent& event)
{
    if (!event.item)
        return 0;
    // A positive amount from the market wins. Otherwise the product id is looked up among the
    // packs on sale: an item with amount 0 whose pack holds 500 counts as 500 coins.
    if (event.item->amount > 0)
        return event.item->amount;
    const ShopIAPPack* pack = ServerEntities::getInstance()->iapPacks()->getById(event.item->productId);
    return pack ? static_cast<int>(pack->amount) : 0;
}

} // namespace

// Copies the packs as they stand now, so a later change to the server's list does not reach these
// assets. The currency is filled in first because each pack refers to its itemId.
IAPStoreAssets::IAPStoreAssets()
{
    debug("IAPStoreAssets::init");
    const ShopIAPPacks* onSale = ServerEntities::getInstance()->iapPacks();
    currency_ = {.name = onSale->currencyItemId, .itemId = onSale->currencyItemId};
    for (const ShopIAPPack& pack : onSale->packs)
        packs_.push_back({{pack.name, "", pack.productId}, pack.amount, currency_.itemId, pack.productId, pack.price});
}

IAPManager* IAPManager::getInstance()
{
    // Never deleted: the listeners that init() registers hold this pointer.
    static auto* instance = new IAPManager;
    return instance;
}

void IAPManager::init()
{
    using enum StoreEvent::Kind;
    const AppSettings* settings = AppSettings::getInstance();

    debug("IAPManager::init");
    Store::getInstance()->initialize(settings->getString(Setting::BillingSecret));

    debug("IAPManager::init events");
    // The listeners are in place before open(), so events raised while the store opens are heard
    // too.
    listen(MarketPurchase, &IAPManager::whenMarketPurchase);
    listen(ItemsRefreshed, &IAPManager::whenInitialized);
    for (const auto kind : {BillingNotSupported, ItemPurchased, PurchaseCancelled, RestoreFinished, UnexpectedError,
                            BillingStopped, Refund})
        listen(kind, &IAPManager::whenPurchaseFinished);

    debug("IAPManager::init store");
    Store::getInstance()->open(IAPStoreAssets::create(),
                               {{R::text(Key::BillingPublicKey), settings->getString(Setting::IapSecret)},
                                {R::text(Key::BillingTestPurchases), Convert::toString(true)}});
}

void IAPManager::listen(StoreEvent::Kind kind, void (IAPManager::*handler)(const StoreEvent&))
{
    const auto raised = [this, handler](const std::any& data) {
        // The pointer form of any_cast gives null for data of another type, so such an event is
        // ignored instead of throwing.
        if (const auto* event = std::any_cast<StoreEvent>(&data))
            (this->*handler)(*event);
    };
    EventDispatcher::add(CustomEventHandler::create(StoreEvent::nameOf(kind), raised), kListenerPriority);
}

void IAPManager::buyItem(const std::string& productId)
{
    Store::getInstance()->buyMarketItem(productId, "");
}

void IAPManager::whenInitialized(const StoreEvent& event)
{
    billingSupported_ = true;
    for (const MarketItem& item : event.marketItems) {
        // The market's price text replaces the pack's name, and the coin tab shows that name as
        // the price when it is built. Products that the server does not list are skipped.
        if (ShopIAPPack* pack = ServerEntities::getInstance()->iapPacks()->getById(item.productId))
            pack->name = item.priceText;
    }
}

void IAPManager::whenMarketPurchase(const StoreEvent& event)
{
    if (event.item)
        FacebookService::getInstance()->logIAP(event.item->amount);

    // The proofs are worth money, so they stay out of the log.
    const std::string appId = SharedDataManager::getAppId();
    debug("send iap purchase item to server: %s", appId);
    callIfSet(androidPurchase_, proof(event, Key::PurchaseReceipt), proof(event, Key::PurchaseSignature), appId,
              coinsOf(event));
}

void IAPManager::whenPurchaseFinished(const StoreEvent& event)
{
    // Only this kind clears the flag, and whenInitialized sets it again. It has to change before
    // the callback below runs, because the shop's callback reads isBillingSupported() to decide
    // whether to warn the player.
    if (event.kind == StoreEvent::Kind::BillingNotSupported)
        billingSupported_ = false;
    FacebookFields fields{{"iap-result", event.name()}};
    if (event.item)
        fields["item-id"] = event.item->itemId;
    FacebookService::getInstance()->log("buy-iap", fields);
    callIfSet(purchaseFinished_);
}

} // namespace tolvy
